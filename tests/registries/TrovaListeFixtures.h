#pragma once
// What the tests of the find dialogs and follow-up lists share: cards written into the
// registry archives, the double-click on a row, and what a form's controls show.
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/Archive.h"
#include "engines/CallerTags.h"
#include "lists/ListDialog.h"
#include "ui/ComboEdit.h"

// A card of record type R with the given fields; the others stay empty.
template <class R>
R Scheda(std::initializer_list<std::pair<typename R::Campo, const char *>> values) {
  R record;
  for (const auto &[field, text] : values) record.ScriviCampo(field, QString::fromUtf8(text));
  return record;
}

// Appends the cards to the archive, as they are (bytes included), in order.
template <class R>
void Accoda(const char *archive, const std::vector<R> &records) {
  TArchivio file(archive, R::Size);
  ASSERT_TRUE(file.ApriArchivio());
  for (const R &record : records) ASSERT_GT(file.AccodaScheda(record), 0);
  file.ChiudiArchivio();
}

// A double-click on a row; on row -1, below the rows.
inline void DoubleClick(RowList *list, int row) {
  const QPoint at = row < 0 ? QPoint(list->viewport()->width() / 2, list->viewport()->height() - 4)
                            : list->rowRect(row).center();
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The row of the list that shows the card at this position.
inline int RowOf(const RowList *list, int position) {
  for (int row = 0; row < list->count(); ++row)
    if (list->position(row) == position) return row;
  return -1;
}

// What every named control of a form shows (fields, combo edits, labels, check boxes).
inline std::map<QString, QString> Controls(QWidget *form) {
  std::map<QString, QString> shown;
  for (QWidget *control : form->findChildren<QWidget *>()) {
    if (control->objectName().isEmpty() || qobject_cast<ComboEdit *>(control->parentWidget())) continue;
    if (auto *box = qobject_cast<QCheckBox *>(control))
      shown[control->objectName()] = box->isChecked() ? "[x]" : "[ ]";
    else if (qobject_cast<QLabel *>(control) || qobject_cast<Edit *>(control) || qobject_cast<ComboEdit *>(control))
      shown[control->objectName()] = ControlText(control);
  }
  return shown;
}

// The controls whose text changed, with their new text.
inline std::map<QString, QString> Changed(const std::map<QString, QString> &before,
                                          const std::map<QString, QString> &after) {
  std::map<QString, QString> changed;
  for (const auto &[name, text] : after)
    if (before.at(name) != text) changed[name] = text;
  return changed;
}
