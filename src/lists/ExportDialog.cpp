#include "lists/ExportDialog.h"

#include <QHeaderView>

#include "app/InfoDialogs.h"
#include "common/ProgramFolder.h"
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

constexpr int kDesignedRows = 10;
constexpr int kRowHeight = 21;
const QColor kSlateBlue(0xFF6A5ACD);
}  // namespace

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

  grdRecords = place(new ExportGrid(panContainer), "grdRecords", {10, 96, 842, 408});
  grdRecords->setAlternatingRowColors(true);
  grdRecords->verticalHeader()->hide();
  grdRecords->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grdRecords->setColumnCount(int(config_.columns.size()) + 1);
  QStringList headers{"N."};
  grdRecords->setColumnWidth(0, 60);
  for (std::size_t i = 0; i < config_.columns.size(); ++i) {
    const ExportColumn &column = config_.columns[i];
    headers << (column.gridHeader.isEmpty() ? column.header : column.gridHeader);
    grdRecords->setColumnWidth(int(i) + 1, column.gridWidth);
  }
  grdRecords->setHorizontalHeaderLabels(headers);
  prepareRows(kDesignedRows);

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

int ExportDialog::column(const QString &name) const {
  for (std::size_t i = 0; i < config_.columns.size(); ++i)
    if (name == QLatin1String(config_.columns[i].name))
      return int(i) + 1;
  return -1;
}

void ExportDialog::FormShow() {
  if (config_.fillOnShow) fillGrid();
}

// Every cell gets its item at once, so the read-only columns stay read-only in the
// designed rows of an empty archive too.
void ExportDialog::prepareRows(int count) {
  grdRecords->clearContents();
  grdRecords->setRowCount(count);
  for (int row = 0; row < count; ++row) {
    for (int column = 0; column < grdRecords->columnCount(); ++column) {
      auto *item = new QTableWidgetItem;
      if (column == 0 || !config_.columns[std::size_t(column - 1)].editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      grdRecords->setItem(row, column, item);
    }
  }
}

QStringList ExportDialog::cellsOf(const RecordBuffer &record, int number) const {
  const FieldText field = config_.archive.reader(record);
  QStringList cells{QString::number(number)};
  for (const ExportColumn &column : config_.columns)
    cells << (column.computed ? column.computed(record) : CostruisciRigo(column.content, field));
  return cells;
}

void ExportDialog::sortRows(std::vector<QStringList> &rows) const {
  const int key = config_.sortColumn ? column(QString::fromLatin1(config_.sortColumn)) : -1;
  if (key < 0) return;
  std::vector<ListRow> order;  // each row's key and its index before sorting
  for (std::size_t i = 0; i < rows.size(); ++i) order.push_back({rows[i][key], int(i)});
  OrdinaRighe(order);
  std::vector<QStringList> sorted;
  for (const ListRow &row : order) sorted.push_back(std::move(rows[std::size_t(row.position)]));
  rows = std::move(sorted);
}

// The records in archive order, one per row, or those a view lists; an empty archive
// leaves the designed rows empty. Without a selector a failure ends the filling without
// a message, and the export will refuse to pass off what was read as the archive; a
// view shows the archive message and lists nothing.
void ExportDialog::fillGrid() {
  archiveRows_ = 0;
  TArchivio archive(config_.archive.fileName, config_.archive.recordSize);
  readFailed_ = !archive.ApriArchivio();
  const int records = readFailed_ ? 0 : archive.NumeroSchede();
  std::vector<QStringList> rows;
  int unreadable = 0;
  if (records > 0) {
    const std::shared_ptr<RecordBuffer> record = config_.archive.newRecord();
    readFailed_ = !archive.Scorri(*record, [&](int) {
      const RowDecision decision = config_.listed ? config_.listed(*record) : RowDecision(RowChoice::List);
      unreadable += decision.notANumber;
      if (decision.choice == RowChoice::List) rows.push_back(cellsOf(*record, int(rows.size()) + 1));
      return true;
    });
  }
  archive.ChiudiArchivio();
  const bool view = bool(config_.listed);
  if (view && readFailed_) {
    rows.clear();
    prepareRows(kDesignedRows);
    msg::plain(ArchiveFailureMessage);
    return;
  }
  sortRows(rows);
  prepareRows(records == 0 ? kDesignedRows : view ? int(rows.size()) : records);
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (int c = 0; c < rows[row].size(); ++c) grdRecords->item(int(row), c)->setText(rows[row][c]);
  archiveRows_ = int(rows.size());
  if (unreadable > 0 && config_.notANumberNotice) msg::warning(config_.notANumberNotice(unreadable));
}

void ExportDialog::cmdEsportaClick() {
  grdRecords->commitOpenEditor();
  if (!msg::confirm(kDomandaEsporta))
    return;
  std::vector<XlsColumn> columns;
  for (const ExportColumn &column : config_.columns)
    columns.push_back({column.header, column.sheetWidth, column.align});
  std::vector<QStringList> rows;
  for (int row = 0; row < archiveRows_; ++row) {
    QStringList cells;
    for (int c = 1; c <= int(config_.columns.size()); ++c) {
      cells << grdRecords->item(row, c)->text();
    }
    rows.push_back(cells);
  }
  if (readFailed_ || !EsportaXls(config_.fileName, config_.sheetName, columns, rows)) {
    msg::plain(kErroreEsporta);
    return;
  }
  if (msg::confirm(kDomandaApri))
    TMisc::Open('"' + ProgramFolder::file(config_.fileName) + '"');
}

void ExportDialog::cmdGuidaClick() {
  TfrmGuida guida(this);
  guida.lblTitolo->setText(config_.helpTitle);
  guida.txtGuida->setPlainText(config_.helpText);
  showModal(guida);
}
