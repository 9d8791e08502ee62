/*
 * Fills a list dialog with the constant rows of a CodeTableConfig and, on a double-click, writes
 * values taken from the chosen row into controls of the form whose tag is in lblMemory.
 * TargetsPerLine expands one set of writes into one numbered target per document line. ValueOf
 * turns the row into each write's value. lastFind keeps one find text per picker class, shared by
 * all its instances.
 */
#include "lists/CodeTablePicker.h"

#include <QHash>

#include "common/Text.h"
#include "ui/ControlText.h"

namespace {
const QString kRigo01 = QString::fromUtf8(
    "Immettere una o più parole consecutive presenti nella voce in elenco da cercare e premere il "
    "pulsante Trova.");
const QString kRigo03 = QStringLiteral("Per richiamare i dati di una voce, selezionarla con un doppio clic.");

// The value a write gives for a chosen row.
QString ValueOf(const CodeWrite &write, const QString &row) {
  // Prefix trims the row, keeps its first length characters and trims again, while PrefixAsIs
  // keeps that prefix's blanks: the row "N4  Reso" with length 4 gives "N4" and "N4  ".
  switch (write.value) {
    case CodeWrite::Row: return Trim(row);
    case CodeWrite::Prefix: return Trim(PrimiCaratteri(Trim(row), write.length));
    case CodeWrite::PrefixAsIs: return PrimiCaratteri(Trim(row), write.length);
    case CodeWrite::Empty: return QString();
  }
  return QString();
}

// The list page of a picker: no archive, no filters, no count line.
ListDialogConfig Pagina(const CodeTableConfig &config) {
  ListDialogConfig pagina;
  pagina.caption = config.caption;
  pagina.title = config.title;
  return pagina;
}
}  // namespace

std::vector<CodeTarget> TargetsPerLine(const QString &tagPrefix, QWidget *(*caller)(), int lines,
                                       const std::vector<CodeWrite> &writes) {
  std::vector<CodeTarget> targets;
  for (int n = 1; n <= lines; ++n) {
    CodeTarget target{NomeNumerato(tagPrefix, n), caller, writes};
    // The writes were copied into target, so only the copy's control names get the line number;
    // the shared list stays unnumbered for the next line.
    for (CodeWrite &write : target.writes) write.control = NomeNumerato(write.control, n);
    targets.push_back(std::move(target));
  }
  return targets;
}

CodeTablePicker::CodeTablePicker(CodeTableConfig config, QWidget *owner)
    : ListDialog(Pagina(config), owner), config_(std::move(config)) {
  lblRigo01->setText(kRigo01);
  lblRigo03->setText(kRigo03);
  lstRecords->setAlternatingRowColors(true);
}

// Keyed by the object's class name, so each picker class has its own text, shared by its
// instances; the entry starts empty on first use.
QString &CodeTablePicker::lastFind() {
  static QHash<QByteArray, QString> byClass;
  return byClass[metaObject()->className()];
}

// Fills the rows afresh: nothing is selected afterwards; the last find text is kept.
void CodeTablePicker::FormShow() {
  txtTrova->setText(QString());
  std::vector<ListRow> rows;
  // Each row's position is its 1-based place in config_.rows, taken before sorting.
  for (const QString &row : config_.rows) rows.push_back({row, int(rows.size()) + 1});
  OrdinaRighe(rows);
  lstRecords->setRows(rows, config_.fontSize, config_.itemWidth);
  lstRecords->clearSelection();
  lstRecords->setCurrentRow(-1);
  txtTrova->setFocus();
}

void CodeTablePicker::btnTrovaClick() { lstRecords->trova(txtTrova->text(), lastFind()); }

// No row selected, or a tag no target knows: nothing is written. The dialog closes anyway.
void CodeTablePicker::lstRecordsDblClick() {
  const int selected = lstRecords->selectedRow();
  // The first target whose tag equals the trimmed text wins and the loop stops, so a later target
  // with the same tag is never used.
  const QString tag = Trim(lblMemory->text());
  if (selected >= 0) {
    const QString row = lstRecords->text(selected);
    for (const CodeTarget &target : config_.targets) {
      if (target.tag != tag) continue;
      QWidget *caller = target.caller ? target.caller() : nullptr;
      for (const CodeWrite &write : target.writes) {
        QWidget *control = ControlOf(caller, write.control.toLatin1().constData());
        if (control) SetControlText(control, ValueOf(write, row));
      }
      break;
    }
  }
  close();
}
