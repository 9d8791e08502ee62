/*
 * Builds the export window from an ExportConfig, reads the archive into the grid's RecordTable and
 * writes the grid's texts to a spreadsheet file. The constructor lays out column 0 "N." followed
 * by one grid column per ExportColumn. FormShow, or the owner's own command, calls fillGrid, which
 * sets readFailed_. cmdEsportaClick reads the cells back through the table and refuses to export
 * while readFailed_ is set. Cell texts are worked out on demand by the function handed to
 * setRecords, which shares the kept fields and computed texts.
 */
#include "lists/ExportDialog.h"

#include <QHeaderView>
#include <algorithm>

#include "common/ProgramFolder.h"
#include "dialogs/InfoDialogs.h"
#include "ui/Layout.h"
#include "ui/Misc.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

namespace {
const QString kDomandaEsporta = QString::fromUtf8(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti "
    "in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDomandaApri = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kErroreEsporta = QString::fromUtf8(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");
const QString kInfoIniziale = QStringLiteral("Esportazione archivio in Microsoft Excel.");

// The grid shows ten empty rows before a fill and after an empty or failed read.
constexpr int kDesignedRows = 10;
constexpr int kRowHeight = 21;
const QColor kSlateBlue(0xFF6A5ACD);
}  // namespace

ExportGrid::ExportGrid(QWidget *parent) : QTableView(parent) {}

QString ExportGrid::headerText(int column) const {
  return table()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Moves the text of the editor open on the current cell into the model and closes it; without
// this, a cell still being edited would give table()->text its old value.
void ExportGrid::commitOpenEditor() {
  if (QWidget *editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

ExportDialog::ExportDialog(ExportConfig config, QWidget *owner) : Form(owner), config_(std::move(config)) {
  setCaption(config_.caption);
  setClientSize(862, 560);
  hideTitleButtons();
  setStyleSheet("ExportDialog { background: #EEEDED; }");
  setAttribute(Qt::WA_StyledBackground);

  panContainer = place(new QFrame(this), "panContainer", {0, 0, 862, 560});
  shpSfondo = place(new QFrame(panContainer), "shpSfondo", {0, 0, 862, 86});
  shpSfondo->setStyleSheet("QFrame#shpSfondo { background: white; }");
  imgLogo = placePicture(shpSfondo, "imgLogo",
                         Pictures::words("Esportazione in Microsoft Excel", Pictures::kBlue, {460, 70}, 18), {12, 8});
  icoHand = placePicture(shpSfondo, "icoHand", Pictures::emblem(QString::fromUtf8("☞"), Pictures::kOrange, {56, 56}),
                         {500, 15});
  cmdEsporta = place(new PictureButton(shpSfondo, Pictures::caption("Esporta", Pictures::kBlue, {90, 56})),
                     "cmdEsporta", {570, 15, 90, 56});
  cmdGuida = place(new PictureButton(shpSfondo, Pictures::caption("Guida", Pictures::kBlue, {90, 56})), "cmdGuida",
                   {666, 15, 90, 56});
  cmdEsci = place(new PictureButton(shpSfondo, Pictures::caption("Esci", Pictures::kOrange, {90, 56})), "cmdEsci",
                  {762, 15, 90, 56});

  // Data column i becomes grid column i + 1; column() and the cell function rely on this offset.
  std::vector<RecordTable::Column> columns{{QStringLiteral("N.")}};
  for (const ExportColumn &column : config_.columns)
    columns.push_back({column.gridHeader.isEmpty() ? column.header : column.gridHeader, column.editable});
  grdRecords = place(new ExportGrid(panContainer), "grdRecords", {10, 96, 842, 408});
  grdRecords->setModel(new RecordTable(std::move(columns), grdRecords));
  grdRecords->table()->setEmptyRows(kDesignedRows);
  grdRecords->setAlternatingRowColors(true);
  grdRecords->verticalHeader()->hide();
  grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grdRecords->setColumnWidth(0, 60);
  for (std::size_t i = 0; i < config_.columns.size(); ++i)
    grdRecords->setColumnWidth(int(i) + 1, config_.columns[i].gridWidth);

  shpInfo = place(new QFrame(panContainer), "shpInfo", {0, 512, 862, 48});
  shpInfo->setStyleSheet(QString("QFrame#shpInfo { background: %1; }").arg(kSlateBlue.name()));
  panInfo = placeLabel(shpInfo, "panInfo", kInfoIniziale, {12, 0, 838, 48}, designFont("Tahoma", 12), Qt::white);
  setHintLine(panInfo);
  setHint(cmdEsporta, "Esporta l'archivio in formato Microsoft Excel.");
  setHint(cmdGuida, "Visualizza la pagina della guida sensibile al contesto.");
  setHint(cmdEsci, "Esci da questo ambiente di lavoro.");
  setHint(grdRecords, QStringLiteral(""));  // the grid empties the hint line like the form

  connect(cmdEsporta, &QAbstractButton::clicked, this, &ExportDialog::cmdEsportaClick);
  connect(cmdGuida, &QAbstractButton::clicked, this, &ExportDialog::cmdGuidaClick);
  connect(cmdEsci, &QAbstractButton::clicked, this, &ExportDialog::cmdEsciClick);
}

// Returns the grid index, one past the data index: the second data column gives 2.
int ExportDialog::column(const QString &name) const {
  for (std::size_t i = 0; i < config_.columns.size(); ++i)
    if (name == QLatin1String(config_.columns[i].name))
      return int(i) + 1;
  return -1;
}

void ExportDialog::FormShow() {
  // With fillOnShow false the grid stays at its designed empty rows until the owner calls
  // fillGrid.
  if (config_.fillOnShow) fillGrid();
}

// The fields the columns read from the records (a computed column reads the whole record
// once, while the archive is read).
std::vector<int> ExportDialog::fieldsShown() const {
  std::vector<int> fields;
  for (const ExportColumn &column : config_.columns)
    for (const RowColumn &part : column.content)
      for (int field : {part.first, part.second})
        if (field >= 0 && !column.computed) fields.push_back(field);
  return fields;
}

// The records in archive order, one per row, or those a view lists, sorted by its column;
// an empty archive leaves the designed rows empty. The grid keeps of each record only the
// fields it shows and works a cell out when it is shown: "N." is the record's number in
// reading order. An archive that cannot be read to the end gives the archive message and
// the designed empty rows, never part of the archive as if it were whole.
void ExportDialog::fillGrid() {
  auto kept = std::make_shared<PackedRecords>(config_.archive.fields, fieldsShown());
  // Computed texts are stored flat, record after record: with two computed columns, the third kept
  // record's (index 2) second text is at 2 * 2 + 1 = 5. computedSlot gives each data column its
  // place in a record's group: columns computed, plain, computed give 0, -1, 1.
  auto computed = std::make_shared<std::vector<QString>>();  // by record, then computed column
  std::vector<int> computedSlot;                             // by data column; -1: not computed
  int computedCount = 0;
  for (const ExportColumn &column : config_.columns) computedSlot.push_back(column.computed ? computedCount++ : -1);

  TArchivio archive(config_.archive.fileName, config_.archive.recordSize);
  bool read = archive.ApriArchivio();
  // An archive that opens with no records skips the scan and leaves read true: empty rows, no
  // message.
  const int records = read ? archive.NumeroSchede() : 0;
  int unreadable = 0;
  if (read && records > 0) {
    const std::shared_ptr<RecordBuffer> record = config_.archive.newRecord();
    // Scorri's result replaces read, so a scan that stops early counts as a failed read. The same
    // record buffer is refilled at each position, so the callback copies the shown fields and
    // computed texts before returning.
    read = archive.Scorri(*record, [&](int position) {
      const RowDecision decision = config_.listed ? config_.listed(*record) : RowDecision(RowChoice::List);
      // Unreadable values are counted for every record scanned, listed or not.
      unreadable += decision.notANumber;
      if (decision.choice == RowChoice::List) {
        kept->add(*record, position);
        for (const ExportColumn &column : config_.columns)
          if (column.computed) computed->push_back(column.computed(*record));
      }
      return true;
    });
  }
  // Closed whether or not it opened.
  archive.ChiudiArchivio();
  readFailed_ = !read;
  RecordTable *table = grdRecords->table();
  // records is the archive's count, not the number kept: a view that lists none still reaches
  // setRecords, with no positions.
  if (readFailed_ || records == 0) {
    table->setEmptyRows(kDesignedRows);
    if (readFailed_) msg::plain(ArchiveFailureMessage);
    return;
  }
  std::vector<int> positions(std::size_t(kept->count()));
  for (int i = 0; i < kept->count(); ++i) positions[std::size_t(i)] = kept->position(i);
  // The function shares kept and computed and holds its own copy of the slot table, so they live
  // as long as the table keeps it. Its record argument is the index among kept records in reading
  // order, so "N." stays 1 for the first kept record after a sort moves it.
  table->setRecords(std::move(positions), [this, kept, computed, computedSlot, computedCount](int record, int column) {
    if (column == 0) return QString::number(record + 1);
    const std::size_t c = std::size_t(column - 1);
    // A computed cell is looked up, never worked out again.
    if (computedSlot[c] >= 0) return (*computed)[std::size_t(record * computedCount + computedSlot[c])];
    return CostruisciRigo(config_.columns[c].content, kept->reader(record));
  });
  if (config_.sortColumn) table->sortByColumn(column(QString::fromLatin1(config_.sortColumn)));
  // The notice comes after the grid is filled and sorted.
  if (unreadable > 0 && config_.notANumberNotice) msg::warning(config_.notANumberNotice(unreadable));
}

// The rows that show records, each cell as shown (edits included). After a failed read
// there is nothing to export: the archive message again, no question, no file.
void ExportDialog::cmdEsportaClick() {
  // Committed before anything else, so an edit still open is part of the export.
  grdRecords->commitOpenEditor();
  if (readFailed_) {
    msg::plain(ArchiveFailureMessage);
    return;
  }
  if (!msg::confirm(kDomandaEsporta))
    return;
  std::vector<XlsColumn> columns;
  for (const ExportColumn &column : config_.columns)
    columns.push_back({column.header, column.sheetWidth, column.align});
  const RecordTable *table = grdRecords->table();
  std::vector<QStringList> rows;
  // records() counts only the rows that show records, so the designed empty rows are not exported;
  // cells start at column 1, leaving out "N.".
  rows.reserve(std::size_t(table->records()));
  for (int row = 0; row < table->records(); ++row) {
    QStringList cells;
    for (int c = 1; c < table->columnCount(); ++c) cells << table->text(row, c);
    rows.push_back(std::move(cells));
  }
  if (!EsportaXls(config_.fileName, config_.sheetName, columns, rows)) {
    msg::plain(kErroreEsporta);
    return;
  }
  if (msg::confirm(kDomandaApri))
    TMisc::OpenOrWarn('"' + ProgramFolder::file(config_.fileName) + '"');
}

void ExportDialog::cmdGuidaClick() {
  // guida lives on the stack and is destroyed when this method returns after showModal.
  TfrmGuida guida(this);
  guida.lblTitolo->setText(config_.helpTitle);
  guida.txtGuida->setPlainText(config_.helpText);
  showModal(guida);
}
