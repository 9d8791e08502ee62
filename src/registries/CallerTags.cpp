/*
 * Routes a record picked in a shared dialog back to the form that opened it. LoaderFor builds one
 * loader per caller and pairs each with the caller's tag for LoaderByTag. A loader looks up the
 * caller's form when it runs. When the target lists no writes, it hands the whole record to that
 * form's BrowseEditor. Otherwise it fills each named control with a row format applied to the
 * record. ControlText and SetControlText read and write the control kinds these writes reach.
 */
#include "registries/CallerTags.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "registries/BrowseEditor.h"
#include "ui/ComboEdit.h"
#include "ui/Edit.h"

QWidget *ControlOf(QWidget *form, const char *name) {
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

namespace {
// The archive and the target are captured by value, so the loader stays valid after the targets
// vector passed to LoaderFor is gone.
RecordLoader WriteInto(const ArchiveType &archive, const FindTarget &target) {
  return [archive, target](const RecordBuffer &record, int position, const QString &) {
    if (!target.caller.instance) return;  // the caller's form is not built yet
    QWidget *form = target.caller.instance();
    if (target.writes.empty()) {
      // If the form is not a BrowseEditor, an empty write list does nothing.
      if (auto *editor = qobject_cast<BrowseEditor *>(form)) editor->mostraScheda(record, position);
      return;
    }
    const FieldText field = archive.reader(record);
    for (const ControlWrite &write : target.writes)
      SetControlText(ControlOf(form, write.control), CostruisciRigo(write.value, field));
  };
}
}  // namespace

RecordLoader LoaderFor(const ArchiveType &archive, const std::vector<FindTarget> &targets) {
  std::vector<std::pair<QString, RecordLoader>> handlers;
  for (const FindTarget &target : targets)
    handlers.emplace_back(QString::fromUtf8(target.caller.tag), WriteInto(archive, target));
  return LoaderByTag(std::move(handlers));
}

// One target with an empty tag and name, the given editor and no writes, so the record goes whole
// to the editor; the empty archive is never read because there are no writes to format.
RecordLoader LoaderIntoEditor(QWidget *(*editor)()) { return WriteInto({}, {{"", "", editor}, {}}); }
