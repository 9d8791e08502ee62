/*
 * Builds the shared list window: an optional filter page (panAvvio) for finding records by the
 * text of chosen fields, and the result page (panContainer) with a find box, the list of rows, and
 * print and close buttons. RowList keeps each row's text together with its archive position, so a
 * double-click can read that record again from the file. A dialog with filters starts on the
 * filter page and switches to the results after a search that read the whole archive. One without
 * filters scans the archive when shown. lblConta and lblMemory hold the count of filters used and
 * the caller tag given to the load handler.
 */
#include "lists/ListDialog.h"

#include <QMouseEvent>

#include "common/Text.h"
#include "lists/ListPrintout.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

namespace {
const QString kAttendere = QStringLiteral("Ricerca schede in corso. Attendere...");
const QString kListaVuota = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
const QString kRigo01 = QString::fromUtf8(
    "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il "
    "pulsante Trova.");
const QString kRigo02 = QStringLiteral(
    "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.");
const QString kRigo03 = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
const QString kRigo04 = QString::fromUtf8(
    "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e premere il "
    "pulsante Cerca.");
const QString kRigo05 = QStringLiteral("Lasciare in bianco tutti gli altri campi.");
const QString kRigo06 = QString::fromUtf8(
    "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.");

const QRect kPage(14, 15, 833, 529);
const QColor kDarkCyan(0xFF008B8B);

// A page is a white panel, so that its texts stand on it and not on the dark top of the
// window's black-to-white gradient.
QFrame *page(QWidget *parent, const char *name) {
  QFrame *panel = place(new QFrame(parent), name, kPage);
  panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; }").arg(QLatin1String(name)));
  return panel;
}

Button *button(QWidget *parent, const char *name, const QString &caption, const QRect &geometry) {
  auto *b = place(new Button(caption, parent), name, geometry);
  b->setFont(designFont("Verdana", 12));
  return b;
}

QLabel *instruction(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                    const QColor &colour = Qt::black) {
  QLabel *label = placeLabel(parent, name, text, geometry, designFont("Verdana", 10), colour);
  label->setWordWrap(true);
  return label;
}
}  // namespace

// The returned loader calls the first handler whose tag equals the caller tag exactly; a later
// handler with the same tag is never reached, and an unknown tag calls none.
RecordLoader LoaderByTag(std::vector<std::pair<QString, RecordLoader>> handlers) {
  return [handlers = std::move(handlers)](const RecordBuffer &record, int position, const QString &tag) {
    for (const auto &[known, load] : handlers)
      if (known == tag)
        return load(record, position, tag);
  };
}

// --- RowList ---------------------------------------------------------------------------

RowList::RowList(QWidget *parent) : QListView(parent), table_(new RecordTable(std::vector<RecordTable::Column>(1), this)) {
  // One column suffices: each row is a single text.
  setModel(table_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);  // the rows' size is asked of one row, not of every row
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void RowList::setRows(const std::vector<ListRow> &rows, int fontSize, int itemWidth) {
  const QFont font = designFont("Courier New", fontSize);
  // Row height is the font's height plus 4 pixels: a font 17 pixels high gives 21-pixel rows.
  table_->setRowLook(font, QSize(itemWidth, QFontMetrics(font).height() + 4));
  // The texts live in a vector shared with the cell function, so they outlive this call; the
  // positions go to the table, from which position(row) reads each row's archive position.
  auto texts = std::make_shared<std::vector<QString>>();
  std::vector<int> positions;
  texts->reserve(rows.size());
  positions.reserve(rows.size());
  for (const ListRow &row : rows) {
    texts->push_back(row.text);
    positions.push_back(row.position);
  }
  table_->setRecords(std::move(positions), [texts](int record, int) { return (*texts)[std::size_t(record)]; });
}

QStringList RowList::rowTexts() const {
  QStringList texts;
  texts.reserve(count());
  for (int i = 0; i < count(); ++i)
    texts << text(i);
  return texts;
}

int RowList::selectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  // Only the first selected index counts; single selection keeps at most one.
  return selected.isEmpty() ? -1 : selected.first().row();
}

void RowList::setCurrentRow(int row) {
  selectionModel()->setCurrentIndex(table_->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// An empty list gives a message and no search. TrovaInLista starts from the selected row and may
// update lastText through its reference; the row it returns is selected and scrolled into view.
void RowList::trova(const QString &text, QString &lastText) {
  const QStringList rows = rowTexts();
  if (rows.isEmpty()) {
    msg::plain(kListaVuota);
    return;
  }
  const int row = TrovaInLista(rows, selectedRow(), text, lastText);
  setCurrentRow(row);
  scrollToRow(row);
}

void RowList::mouseDoubleClickEvent(QMouseEvent *event) {
  // The base handler runs first, so a row under the pointer is selected before the signal. The
  // signal fires on any left double-click, even below the last row, where the selection stays as
  // it was.
  QListView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton)
    emit doubleClickedAnywhere();
}

// --- ListDialog ------------------------------------------------------------------------

ListDialog::ListDialog(ListDialogConfig config, QWidget *owner) : Form(owner), config_(std::move(config)) {
  setCaption(config_.caption);
  setClientSize(862, 560);
  hideTitleButtons();
  setGradient(Qt::black, Qt::white);

  // The filter page exists only when there are filters.
  if (!config_.filters.empty())
    buildFilterPage();
  panContainer = page(this, "panContainer");
  buildResultPage(panContainer);
  // The result page is shown at once only outside find dialogs; otherwise a successful search
  // shows it.
  panContainer->setVisible(!isFindDialog());
  lblConta = stateLabel(this, "lblConta");
  lblConta->setText("0");
  lblMemory = stateLabel(this, "lblMemory");
}

void ListDialog::buildFilterPage() {
  panAvvio = page(this, "panAvvio");
  auto *box = place(new QFrame(panAvvio), "shpSpiega", {16, 8, 801, 96});
  box->setStyleSheet("QFrame#shpSpiega { background: white; }");
  imgSpiega = placePicture(box, "imgSpiega", Pictures::emblem("?", Pictures::kBlue, {56, 56}), {14, 20});
  lblRigo04 = instruction(box, "lblRigo04", kRigo04, {84, 6, 705, 40});
  lblRigo05 = instruction(box, "lblRigo05", kRigo05, {84, 46, 705, 20});
  lblRigo06 = instruction(box, "lblRigo06", kRigo06, {84, 68, 705, 20});

  // The filter labels and fields stand on a grey-to-white area.
  auto *area = place(new QFrame(panAvvio), "shpFiltri", {16, 108, 801, 364});
  area->setStyleSheet("QFrame#shpFiltri { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                      "stop:0 #D3D3D3, stop:1 white); }");
  // Up to eight fields in two columns (odd orders left, even right), the rest across both;
  // with FilterLayout::TwoColumns every field pairs.
  const QFont labelFont = designFont("Verdana", 10, true);
  const QFont fieldFont = designFont("Verdana", 12, true);
  // With the default layout, the second field (i = 1) sits at x = 70 + 355 + 21 = 446 in row 0.
  // The ninth (i = 8) goes to row 4 at y = 114 + 4 * 58 = 346, at x 70 and width 2 * 355 + 21 =
  // 731.
  constexpr int kTop = 114, kRowHeight = 58, kLeft = 70, kColumn = 355, kGap = 21;  // within the area
  for (std::size_t i = 0; i < config_.filters.size(); ++i) {
    const FilterField &filter = config_.filters[i];
    const bool paired = i < 8 || config_.filterLayout == FilterLayout::TwoColumns;
    const int row = paired ? int(i / 2) : 4 + int(i - 8);
    const int x = paired && i % 2 ? kLeft + kColumn + kGap : kLeft;
    const int width = paired ? kColumn : 2 * kColumn + kGap;
    const int y = kTop + row * kRowHeight;
    // The label's name replaces the field name's first three characters with "lbl": "txtCognome"
    // gives "lblCognome".
    const QByteArray labelName = "lbl" + QByteArray(filter.name).mid(3);
    filterLabels.push_back(placeLabel(panAvvio, labelName.constData(), filter.label, {x, y, width, 18}, labelFont));
    Edit *field = place(new Edit(panAvvio), filter.name, {x, y + 20, width, 30});
    field->setFont(fieldFont);
    filterFields.push_back(field);
  }
  // Any character, no upper-casing, no limit; Enter goes round the chain.
  for (std::size_t i = 0; i < filterFields.size(); ++i) {
    // The last field leads back to the first; a single field is its own successor.
    filterFields[i]->setSuccessor(filterFields[(i + 1) % filterFields.size()]);
    EvidenziaCampo(filterFields[i]);
  }

  btnAnnulla = button(panAvvio, "btnAnnulla", "Chiudi", {16, 480, 140, 36});
  lblAttendere = placeLabel(panAvvio, "lblAttendere", kAttendere, {170, 486, 493, 24},
                            designFont("Verdana", 12, true), kDarkCyan);
  lblAttendere->setAlignment(Qt::AlignCenter);
  lblAttendere->hide();
  btnCerca = button(panAvvio, "btnCerca", "Cerca", {677, 480, 140, 36});
  // The press and the click are separate connections, so the notice appears on the press, before
  // the click's search blocks the window.
  connect(btnCerca, &Button::mouseDown, this, &ListDialog::btnCercaMouseDown);
  connect(btnCerca, &QAbstractButton::clicked, this, &ListDialog::btnCercaClick);
  connect(btnAnnulla, &QAbstractButton::clicked, this, &QWidget::close);
}

void ListDialog::buildResultPage(QWidget *page) {
  imgLogo = placePicture(page, "imgLogo",
                         Pictures::words(config_.title, Pictures::kBlue, {833, 64}, 18, true, Qt::white), {0, 0});
  lblRigo01 = instruction(page, "lblRigo01", kRigo01, {16, 74, 801, 20});
  lblRigo02 = instruction(page, "lblRigo02", kRigo02, {16, 94, 801, 20});
  imgLente = placePicture(page, "imgLente", Pictures::emblem(QString::fromUtf8("⌕"), Pictures::kBlue, {36, 36}),
                          {16, 124});
  txtTrova = place(new Edit(page), "txtTrova", {60, 124, 600, 36});
  txtTrova->setFont(designFont("Verdana", 12, true));
  btnTrova = button(page, "btnTrova", "Trova", {677, 124, 140, 36});
  txtTrova->setSuccessor(btnTrova);  // the find itself runs on the button
  lstRecords = place(new RowList(page), "lstRecords", {16, 172, 801, 273});
  lblRigo03 = instruction(page, "lblRigo03", kRigo03, {16, 452, 801, 20}, QColor("crimson"));
  btnChiudi = button(page, "btnChiudi", "Chiudi", {16, 480, 140, 36});
  lblTrovate = placeLabel(page, "lblTrovate", config_.leadText + "0 schede.", {170, 486, 493, 24},
                          designFont("Verdana", 12, true), kDarkCyan);
  lblTrovate->setAlignment(Qt::AlignCenter);
  // Without leadText the count line stays hidden, though showRows still updates its text.
  lblTrovate->setVisible(!config_.leadText.isEmpty());
  btnStampa = button(page, "btnStampa", "Stampa", {677, 480, 140, 36});

  connect(btnTrova, &QAbstractButton::clicked, this, &ListDialog::btnTrovaClick);
  connect(btnStampa, &QAbstractButton::clicked, this, &ListDialog::btnStampaClick);
  connect(btnChiudi, &QAbstractButton::clicked, this, &QWidget::close);
  connect(lstRecords, &RowList::doubleClickedAnywhere, this, &ListDialog::lstRecordsDblClick);
}

void ListDialog::showEvent(QShowEvent *event) {
  std::vector<QWidget *> chain;
  // A find dialog's tab chain starts with the filter fields, then Chiudi and Cerca, then the
  // tabOrder controls found under panContainer; names not found are skipped. The chain is set
  // again at every show.
  if (isFindDialog()) {
    chain.assign(filterFields.begin(), filterFields.end());
    chain.insert(chain.end(), {btnAnnulla, btnCerca});
  }
  for (const char *name : config_.tabOrder) {
    if (auto *control = panContainer->findChild<QWidget *>(QLatin1String(name))) chain.push_back(control);
  }
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  Form::showEvent(event);
}

Edit *ListDialog::filterField(const QString &name) const {
  for (Edit *field : filterFields)
    if (field->objectName() == name)
      return field;
  return nullptr;
}

void ListDialog::FormShow() {
  // The find text restarts with each showing, unlike the per-class text of CodeTablePicker.
  lastFind_.clear();
  lstRecords->setCurrentRow(0);
  txtTrova->setText(QString());
  if (isFindDialog()) {
    // A find dialog reads nothing until Cerca is pressed.
    filterFields.front()->setFocus();
    return;
  }
  // A list without filters shows what it lists at once: the whole archive, or nothing
  // but the archive message when it cannot be read to the end.
  ScanResult read = ScorriRighe(config_.archive, config_.row, config_.listed);
  showRows(read.ok ? std::move(read.rows) : std::vector<ListRow>{});
  txtTrova->setFocus();
  if (!read.ok)
    msg::plain(ArchiveFailureMessage);
  else if (read.notNumbers > 0 && config_.notANumberNotice)
    msg::warning(config_.notANumberNotice(read.notNumbers));
}

void ListDialog::FormClose() {
  // Emptied on close, so a reopened dialog does not show earlier results; the waiting notice is
  // hidden as well.
  lstRecords->clear();
  if (lblAttendere)
    lblAttendere->hide();
}

// Only a mouse press on "Cerca" shows the waiting notice, never its keys. It stays through
// a search that fails and goes out of sight with the filter page, or when the dialog closes.
void ListDialog::btnCercaMouseDown() {
  lblAttendere->show();
  lblAttendere->repaint();  // seen before the search blocks the window
}

void ListDialog::btnCercaClick() {
  // The field being typed in is committed first, so its text is part of the search.
  commitFocusedField();
  std::vector<SearchFilter> filters;
  // filterFields and config_.filters share indexes, so each field's text goes with the archive
  // field it searches.
  for (std::size_t i = 0; i < filterFields.size(); ++i)
    filters.push_back({config_.filters[i].field, filterFields[i]->text()});
  // Set before the search, so the count holds even when the read fails.
  lblConta->setText(QString::number(FiltriUsati(filters).size()));
  ScanResult found = CercaSchede(config_.archive, filters, config_.row);
  if (!found.ok) {
    msg::plain(ArchiveFailureMessage);
    return;  // the filter page stays, with its waiting notice, and "Cerca" can be pressed again
  }
  showRows(std::move(found.rows));
  panContainer->show();
  panAvvio->hide();
  txtTrova->setText(QString());
  txtTrova->setFocus();
}

void ListDialog::showRows(std::vector<ListRow> rows) {
  // Rows are sorted only with RowOrder::Sorted; otherwise they keep scan order. The count line
  // shows the rows listed.
  if (config_.order == RowOrder::Sorted) OrdinaRighe(rows);
  lstRecords->setRows(rows);
  lblTrovate->setText(config_.leadText + QString::number(rows.size()) + " schede.");
}

void ListDialog::btnTrovaClick() { lstRecords->trova(txtTrova->text(), lastFind_); }

void ListDialog::btnStampaClick() { StampaLista(this, config_.title, lstRecords->rowTexts()); }

// The record of the clicked row is read whole first; only then does the caller receive
// it, so a failed read writes nothing. The dialog closes in every case.
void ListDialog::lstRecordsDblClick() {
  const int row = lstRecords->selectedRow();
  if (row >= 0 && config_.load) {
    // The record is read again from the archive at the row's stored position, not taken from the
    // row's text.
    const int position = lstRecords->position(row);
    TArchivio archive(config_.archive.fileName, config_.archive.recordSize);
    const std::shared_ptr<RecordBuffer> record = config_.archive.newRecord();
    // && keeps LeggiScheda from running on an archive that did not open; ChiudiArchivio runs
    // either way.
    const bool read = archive.ApriArchivio() && archive.LeggiScheda(position, *record);
    archive.ChiudiArchivio();
    if (read)
      config_.load(*record, position, Trim(lblMemory->text()));
  }
  close();
}
