/*
 * Builds the two forms of the work-sheet summary on top of shared summary engines. The menu adds
 * instructions, customer and plate fields and a customer search button to MenuRiepilogo. The list
 * configures ElencoRiepilogo with its labels, help, total line and a find text shared for the
 * whole run. The menu's overrides leggi and apriElenco supply the sheets of an interval, read from
 * the year's archive and filtered by customer and plate, and a modal list that shows them.
 */
#include "worksheets/TfrmRiepLavoro.h"

#include "common/ProgramFolder.h"
#include "common/SchedaLavoroRecord.h"
#include "common/Text.h"
#include "engines/CallerTags.h"
#include "registries/TfrmTrovaClienti.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Services.h"
#include "worksheets/FormeLavoro.h"
#include "worksheets/GuidaLavoro.h"

namespace {
// One caption shared by the summary menu and the summary list.
const QString kCaption = QStringLiteral(" Velmora - Riepilogo Schede di Lavoro");

// This lives outside both dialogs because each summary list is a new local object. ElencoRiepilogo
// gets its address, so the text survives from one list to the next.
QString ultimaRicerca;  // the summary's last find text, for the whole run
}  // namespace

// --- TfrmMenuRiepLavoro -----------------------------------------------------------------

TfrmMenuRiepLavoro::TfrmMenuRiepLavoro(QWidget *owner)
    : MenuRiepilogo({.caption = kCaption, .giornoEMese = false}, owner) {
  lblRigo01 = placeText(this, "lblRigo01",
                    "E' possibile visualizzare il riepilogo per intervallo di tempo delle Schede di Lavoro emesse per "
                    "ciascun cliente o automezzo.",
                    {40, 16, 820, 20});
  lblRigo02 = placeText(this, "lblRigo02", "Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo.",
                    {40, 36, 820, 20});
  lblCliente = placeText(this, "lblCliente", "Cognome e nome cliente:", {40, 122, 500, 18}, 10, true);
  txtCliente = place(new Edit(this), "txtCliente", {40, 142, 500, 32});
  impCodTariffa = place(new PictureButton(this, Pictures::emblem(QString::fromUtf8("⌕"), Pictures::kBlue, {32, 32})),
                        "impCodTariffa", {548, 142, 32, 32});
  lblTarga = placeText(this, "lblTarga", "Targa automezzo:", {600, 122, 260, 18}, 10, true);
  txtTarga = place(new Edit(this), "txtTarga", {600, 142, 260, 32});
  lblRigo03 = placeText(this, "lblRigo03",
                    "Indicare l'anno solare di interesse, il cognome e nome del cliente e la targa del suo automezzo.",
                    {40, 184, 820, 20});
  lblRigo04 = placeText(this, "lblRigo04",
                    "Per ottenere il riepilogo di tutte le Schede di Lavoro, lasciare in bianco i campi di testo.",
                    {40, 204, 820, 20});
  lblRigo05 = placeText(this, "lblRigo05",
                    "Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data di emissione "
                    "delle Schede di Lavoro.",
                    {40, 236, 820, 20});
  for (Edit *field : {txtCliente, txtTarga}) field->setFont(designFont("Verdana", 12, true));
  // Holds the archive path that leggi rebuilds before each read.
  lblFile = stateLabel(this, "lblFile");

  // Field chain: year (four digits) → customer (50 characters) → plate (30 characters, uppercased
  // after each key release) → the base's txtGiornoInizio.
  configureFields({
      {.field = txtAnno, .capacity = 4, .filter = KeyFilter::Cifre, .successor = txtCliente},
      {.field = txtCliente, .capacity = 50, .successor = txtTarga},
      {.field = txtTarga, .capacity = 30, .caseRule = CaseRule::Maiuscolo, .caseTiming = CaseTiming::AfterKeyRelease,
       .successor = txtGiornoInizio},
  });
  connect(impCodTariffa, &QAbstractButton::clicked, this, &TfrmMenuRiepLavoro::impCodTariffaClick);
}

// The text fields are emptied before the base FormShow runs. The focus is set after it, so this is
// the last focus request.
void TfrmMenuRiepLavoro::FormShow() {
  for (Edit *field : {txtCliente, txtTarga}) field->setText(QString());
  MenuRiepilogo::FormShow();
  txtCliente->setFocus();
}

// Opens the customer find dialog with the tag "riepilogo"; the button keeps the name
// impCodTariffa.
void TfrmMenuRiepLavoro::impCodTariffaClick() { OpenWithTag<TfrmTrovaClienti>(this, "riepilogo"); }

// Rebuilds lblFile from the year field as it is now, so a year changed in this menu reads that
// year's archive. It then passes the trimmed path, the interval and the untrimmed customer and
// plate texts to CaricaRiepilogoLavoro.
RiepilogoPeriodo TfrmMenuRiepLavoro::leggi(const QDate &inizio, const QDate &fine) {
  lblFile->setText(ArchivioAnno(Trim(txtAnno->text()), EstensioneLavoro));
  return CaricaRiepilogoLavoro({Trim(lblFile->text()), inizio, fine, txtCliente->text(), txtTarga->text()});
}

// The list lives on the stack: it is filled before the modal show and destroyed when showModal
// returns.
void TfrmMenuRiepLavoro::apriElenco(const RiepilogoPeriodo &riepilogo) {
  TfrmRiepLavoro dialog(this);
  dialog.mostra(riepilogo);
  showModal(dialog);
}

// --- TfrmRiepLavoro ---------------------------------------------------------------------

TfrmRiepLavoro::TfrmRiepLavoro(QWidget *owner)
    : ElencoRiepilogo({.caption = kCaption,
                       .filtro = "Cliente selezionato:",
                       .istruzione = "Immettere una o più parole consecutive presenti nella scheda in elenco da "
                                     "cercare e premere il pulsante Trova.",
                       .totale = "Totale importi fatturati:",
                       .rigaTotale = "TOTALE IMPORTI FATTURATI:  € ",
                       .piede = nullptr,
                       .guidaTitolo = GuidaLavoro::kTitoloRiepilogo,
                       .guida = GuidaLavoro::Riepilogo,
                       .ultimaRicerca = &ultimaRicerca,
                       .menu = []() -> MenuRiepilogo * { return formeLavoro().frmMenuRiepLavoro; }},
                      owner) {}

// The menu's customer text becomes the shown filter, and AvvisoRiepilogo(riepilogo) supplies the
// notice about values that could not be read.
void TfrmRiepLavoro::mostra(const RiepilogoLavoro &riepilogo) {
  ElencoRiepilogo::mostra(riepilogo, formeLavoro().frmMenuRiepLavoro->txtCliente->text(), AvvisoRiepilogo(riepilogo));
}

// The print title uses the trimmed customer label shown on the list.
QString TfrmRiepLavoro::titoloStampa() const {
  return "Riepilogo Schede di Lavoro - Cliente: " + Trim(titTipologia->text());
}
