/*
 * Reads and writes the text of a control of any known kind by trying qobject_cast against each
 * type in turn. A control of another kind reads as an empty string, and writing to it does
 * nothing. Controls are found by object name among all descendants of a form.
 */
#include "ui/ControlText.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <stdexcept>

#include "common/Text.h"

#include "ui/ComboEdit.h"
#include "ui/Edit.h"

QWidget *ControlOf(QWidget *form, const char *name) {
  // A null form gives null instead of a lookup; findChild searches recursively by default.
  return form ? form->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr;
}

QString ControlText(const QWidget *control) {
  if (auto *edit = qobject_cast<const Edit *>(control)) return edit->text();
  if (auto *combo = qobject_cast<const ComboEdit *>(control)) return combo->text();
  if (auto *label = qobject_cast<const QLabel *>(control)) return label->text();
  if (auto *memo = qobject_cast<const QPlainTextEdit *>(control)) return memo->toPlainText();
  if (auto *memo = qobject_cast<const QTextEdit *>(control)) return memo->toPlainText();
  return QString();
}

// Through the control's own setText, so that its committed change runs as when any code
// sets a different text.
void SetControlText(QWidget *control, const QString &text) {
  if (auto *edit = qobject_cast<Edit *>(control)) return edit->setText(text);
  if (auto *combo = qobject_cast<ComboEdit *>(control)) return combo->setText(text);
  if (auto *label = qobject_cast<QLabel *>(control)) return label->setText(text);
  if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) return memo->setPlainText(text);
  if (auto *memo = qobject_cast<QTextEdit *>(control)) return memo->setPlainText(text);
}

QString TrimmedTextOf(const QWidget &form, const QString &name) {
  const QWidget *control = form.findChild<QWidget *>(name);
  // The message names both the form's objectName and the missing control, to show which pairing
  // failed.
  if (!control) throw std::logic_error("The form " + form.objectName().toStdString() + " has no control " + name.toStdString());
  // Only the text is trimmed; a control that is not of a known kind yields an empty string here.
  return Trim(ControlText(control));
}
