/*
 * Builds the inventory prompt, the inventory window it opens and the help page both windows share.
 * TfrmMenuRiepilogo takes a category in txtTipologia and opens TfrmRiepilogo modally when
 * Visualizza is pressed. Its event filter shows a waiting notice on the mouse press, and
 * TfrmRiepilogo::FormClose hides that notice again. TfrmRiepilogo::FormShow reads the category
 * back from the shared prompt through formeMagazzino(), loads and sorts the rows, then fills the
 * list, title, total and count before giving any warning. Trova passes ultimaRicerca_ to
 * TrovaInLista, and printing sends the list rows followed by the total.
 */
#include "warehouse/TfrmRiepilogo.h"

#include <QEvent>
#include <QListWidget>

#include "common/Text.h"
#include "dialogs/InfoDialogs.h"
#include "lists/ListPrintout.h"
#include "lists/RiepilogoPeriodo.h"
#include "ui/Layout.h"
#include "ui/MenuPrincipale.h"
#include "ui/Pictures.h"
#include "ui/Services.h"
#include "warehouse/FormeMagazzino.h"
#include "warehouse/Inventario.h"
#include "warehouse/WarehouseHelpTexts.h"

// The title shown when the category is empty or only spaces, and also the title before the first
// showing.
const QString TfrmRiepilogo::kTutti = QStringLiteral("Tutti gli articoli in magazzino.");

namespace {
// Both windows open the same inventory page through this helper; the guide is a local dialog that
// lasts only for its modal run.
void ApriGuida(QWidget *owner) {
  TfrmGuida guida(owner);
  guida.lblTitolo->setText(GuidaMagazzino::kTitoloInventario);
  guida.txtGuida->setPlainText(GuidaMagazzino::Inventario());
  showModal(guida);
}

// A picture button drawn as a blue emblem of the symbol, sized to the rectangle and placed at it.
PictureButton *Immagine(QWidget *parent, const char *name, const QString &symbol, const QRect &at) {
  return place(new PictureButton(parent, Pictures::emblem(symbol, Pictures::kBlue, at.size())), name, at);
}
}  // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *owner) : Form(owner) {
  setCaption(" Velmora - Inventario Merce");
  setClientSize(900, 500, false);
  setPlacement(Placement::Maximised);
  const QFont font = designFont("Verdana", 10);
  lblApri = placeLabel(this, "lblApri", "Indicare una tipologia di articoli e premere il pulsante Visualizza.",
                       {40, 40, 820, 24}, font);
  txtTipologia = place(new Edit(this), "txtTipologia", {40, 80, 820, 48});
  QFont grande = designFont("Verdana", 22);
  grande.setBold(true);
  txtTipologia->setFont(grande);
  btnVisualizza = place(new Button("Visualizza", this), "btnVisualizza", {40, 150, 200, 40});
  lblInformazioni = placeLabel(this, "lblInformazioni",
                               "Per ottenere l'inventario di tutti gli articoli in magazzino, premere il pulsante "
                               "Visualizza senza indicare alcuna tipologia.",
                               {40, 210, 820, 24}, font);
  lblAttendere = placeLabel(this, "lblAttendere", "Caricamento inventario in corso. Attendere...",
                            {40, 250, 820, 24}, font);
  // The notice stays hidden until Visualizza is pressed, and the inventory window hides it again
  // when it closes.
  lblAttendere->hide();
  imgGuida = Immagine(this, "imgGuida", "?", {740, 400, 48, 48});
  imgEsci = Immagine(this, "imgEsci", QString::fromUtf8("×"), {810, 400, 48, 48});
  // The click signal fires on release, but the filter acts on the press, so the notice is already
  // visible when the modal inventory window starts loading.
  btnVisualizza->installEventFilter(this);
  connect(btnVisualizza, &QAbstractButton::clicked, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
  connect(imgGuida, &QAbstractButton::clicked, this, &TfrmMenuRiepilogo::imgGuidaClick);
  connect(imgEsci, &QAbstractButton::clicked, this, &QWidget::close);
}

// The waiting notice appears on the press, before the inventory is read.
bool TfrmMenuRiepilogo::eventFilter(QObject *watched, QEvent *event) {
  if (watched == btnVisualizza && event->type() == QEvent::MouseButtonPress) lblAttendere->show();
  return Form::eventFilter(watched, event);
}

// Each showing starts from an empty category, so pressing Visualizza with nothing typed lists
// every article.
void TfrmMenuRiepilogo::FormShow() {
  txtTipologia->setText(QString());
  txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::FormClose() { TornaAlMenuPrincipale(); }

// The window is a local, so it is built anew on each press and destroyed when its modal run ends.
void TfrmMenuRiepilogo::btnVisualizzaClick() {
  TfrmRiepilogo riepilogo(this);
  showModal(riepilogo);
}

void TfrmMenuRiepilogo::imgGuidaClick() { ApriGuida(this); }

TfrmRiepilogo::TfrmRiepilogo(QWidget *owner) : Form(owner) {
  setCaption(" Velmora - Inventario Merce");
  setClientSize(1000, 640, false);
  setPlacement(Placement::Maximised);
  const QFont font = designFont("Verdana", 10);
  lblTipologia = placeLabel(this, "lblTipologia", "Tipologia selezionata:", {16, 12, 180, 24}, font);
  titTipologia = placeLabel(this, "titTipologia", kTutti, {200, 12, 780, 24}, font);
  lblRigo01 = placeLabel(this, "lblRigo01",
                         QString::fromUtf8("Immettere una o più parole consecutive presenti nella scheda in elenco "
                                           "da cercare e premere il pulsante Trova."),
                         {16, 44, 960, 20}, font);
  lblRigo02 = placeLabel(this, "lblRigo02",
                         "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                         "clic su Trova.",
                         {16, 64, 960, 20}, font);
  txtTrova = place(new Edit(this), "txtTrova", {16, 92, 600, 28});
  btnTrova = place(new Button("Trova", this), "btnTrova", {626, 92, 120, 28});
  lstRecords = place(new RowList(this), "lstRecords", {16, 130, 968, 400});
  infValore = placeLabel(this, "infValore", "Valore totale:", {600, 540, 140, 28}, font);
  QFont grassetto = designFont("Verdana", 12);
  grassetto.setBold(true);
  lblTotale = placeLabel(this, "lblTotale", "0,00", {740, 540, 244, 28}, grassetto, QColor(0x80, 0, 0));
  lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  panInfo = placeLabel(this, "panInfo", "Il presente inventario contiene 0 articoli.", {16, 540, 560, 28}, font);
  btnStampa = place(new Button("Stampa inventario", this), "btnStampa", {16, 590, 200, 36});
  btnEsci = place(new Button("Esci", this), "btnEsci", {226, 590, 120, 36});
  imgGuida = Immagine(this, "imgGuida", "?", {936, 584, 48, 48});
  connect(btnTrova, &QAbstractButton::clicked, this, &TfrmRiepilogo::btnTrovaClick);
  connect(btnStampa, &QAbstractButton::clicked, this, &TfrmRiepilogo::btnStampaClick);
  connect(btnEsci, &QAbstractButton::clicked, this, &QWidget::close);
  connect(imgGuida, &QAbstractButton::clicked, this, [this] { ApriGuida(this); });
}

// The category is what the prompt shows; an article whose value cannot be read is listed,
// counted as zero, and the user is told.
void TfrmRiepilogo::FormShow() {
  // ultimaRicerca_ goes to TrovaInLista on every Trova; emptying it here means a search after
  // reopening does not carry over from the previous showing.
  ultimaRicerca_.clear();
  txtTrova->setText(QString());
  const QString tipologia = formeMagazzino().frmMenuRiepilogo->txtTipologia->text();
  // CaricaInventario receives the text as typed, while only the title below is trimmed.
  Inventario inventario = CaricaInventario(tipologia);
  OrdinaRighe(inventario.righe);
  lstRecords->setRows(inventario.righe);
  lstRecords->setCurrentRow(0);
  // A category of only spaces trims to empty and is titled kTutti.
  titTipologia->setText(Trim(tipologia).isEmpty() ? kTutti : Trim(tipologia));
  // An empty result means the total cannot be written; the label then shows the euro sign with
  // kTotaleNonScritto, and the warning at the end reports it.
  const std::optional<QString> totale = TestoTotale(inventario.totale);
  lblTotale->setText(totale.value_or(QString::fromUtf8("€ ") + kTotaleNonScritto));
  // The count covers every loaded row, including those whose value was counted as zero.
  panInfo->setText(QStringLiteral("Il presente inventario contiene %1 articoli.").arg(inventario.righe.size()));
  txtTrova->setFocus();
  // The list, title and total are filled before any warning. An archive failure returns early, so
  // the unreadable-value and total warnings never appear together with it.
  if (!inventario.ok) return msg::warning(ArchiveFailureMessage);
  if (inventario.valoriIlleggibili > 0)
    msg::warning(AvvisoNumeriIlleggibili(NumeriArticolo::Valore, inventario.valoriIlleggibili));
  if (!totale) msg::warning(kTotaleFuoriIntervallo);
}

// The waiting notice belongs to the shared prompt, so it is hidden here once the inventory has
// been shown and closed.
void TfrmRiepilogo::FormClose() {
  lstRecords->clear();
  formeMagazzino().frmMenuRiepilogo->lblAttendere->hide();
}

void TfrmRiepilogo::btnTrovaClick() {
  const QStringList rows = lstRecords->rowTexts();
  // An empty list gets an information message instead of a search.
  if (rows.isEmpty()) {
    msg::information(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    return;
  }
  // The search works from the current selection, and the row it returns is both selected and
  // scrolled into view.
  const int row = TrovaInLista(rows, lstRecords->selectedRow(), txtTrova->text(), ultimaRicerca_);
  lstRecords->setCurrentRow(row);
  lstRecords->scrollToRow(row);
}

void TfrmRiepilogo::btnStampaClick() {
  QStringList righe = lstRecords->rowTexts();
  // A rule of 26 dashes separates the rows from the trimmed total, so a total that could not be
  // written prints as the label shows it.
  righe << QString(26, QLatin1Char('-')) << QStringLiteral("VALORE TOTALE: ") + Trim(lblTotale->text());
  // The heading takes the window title, so an inventory of all articles prints with kTutti.
  StampaLista(this, QStringLiteral("Inventario merce - Tipologia: ") + Trim(titTipologia->text()), righe);
}
