/*
 * Builds and runs the warehouse article editor on top of RegistryEditor. It lays out four sections
 * of fields bound to article fields, the command bar, buttons inside the sections, the printed
 * card and the help. Price, VAT and stock value computations run through Calcola, Scorpora and
 * CalcolaValore on the shown texts. Mostra writes their results back, and Azzera resets the prices
 * after a failure. Stock changes and tyre data are edited in modal dialogs preset from this form,
 * which write back into the global editor instance. preparaSalvataggio validates and normalises
 * every number before a save.
 */
#include "warehouse/TfrmMagazzino.h"

#include <QUrl>

#include "common/ArticoloRecord.h"
#include "common/Numbers.h"
#include "common/Prezzi.h"
#include "common/Text.h"
#include "engines/CallerTags.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/TfrmTrovaFornitori.h"
#include "ui/Layout.h"
#include "ui/Misc.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "warehouse/WarehouseHelpTexts.h"

namespace {
using F = ArticoloFields;
// Short names for the key filters and case settings that the field table repeats.
constexpr KeyFilter Libero = KeyFilter::Free, Cifre = KeyFilter::Cifre, Importi = KeyFilter::Importi;
constexpr CaseRule Nessuna = CaseRule::None;
constexpr CaseTiming Digitando = CaseTiming::AfterTypedChange;

const QString kAvvisoCalcola = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
const QString kAvvisoScorpora = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di premere il pulsante Scorpora.");
const QString kNonNumero = QString::fromUtf8(
    "Attenzione: il valore del campo \"%1\" non è un numero valido.\r\n\r\n"
    "Correggerlo prima di salvare la scheda.");
const QString kValoreFuoriIntervallo = QString::fromUtf8(
    "Attenzione: il valore (costo x giacenza) è troppo grande: gli importi devono essere inferiori a "
    "1000000000000000.\r\n\r\nCorreggere il costo o la giacenza.");
const QString kSenzaMarca = QString::fromUtf8(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo alla marca "
    "dell'articolo.");
// Its breaks are LF CR pairs; the message display turns each into a single LF, so "\n\r\n\r" still
// shows as one blank line.
const QString kRicercaFallita = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
    "Accertarsi che la propria connessione a Internet funzioni correttamente.");

// Exit fix-ups: amounts with 4 decimals and "0,00" defaults, whole counts with "0".
ExitFixUp Importo() { return FixUpImporto(4, QStringLiteral("0,00"), QStringLiteral("0,00")); }
ExitFixUp Intero() { return FixUpIntero(QStringLiteral("0")); }

// A stock or threshold (blank or a number) as the save stores it: rounded to a whole number.
QString InteroDaSalvare(const QString &text) { return FormatNumber(Arrotonda(ParseNumber(text).value_or(0), 0)); }
}  // namespace

// cmdWebClick appends the percent-encoded brand and model to this prefix.
const QString TfrmMagazzino::kRicercaWeb = QStringLiteral("https://www.google.com/search?q=");

TfrmMagazzino::TfrmMagazzino(QWidget *owner)
    : RegistryEditor(ArchiveType::Of<TArticolo>(ArchivioMagazzino), owner) {
  setCaption(" Velmora - Magazzino Autoricambi");
  // Archive errors of this editor are shown as warnings.
  setTipoErroreArchivio(MessageKind::Warning);

  // Four sections stacked down the form; each field entry below names the section it goes in.
  QFrame *articolo = addSezione("shpArticolo", {10, 8, 805, 200});
  QFrame *fornitore = addSezione("shpFornitore", {10, 216, 805, 154});
  QFrame *giacenza = addSezione("shpGiacenza", {10, 378, 805, 108});
  QFrame *collocazione = addSezione("shpCollocazione", {10, 494, 805, 108});

  // Each entry binds an article field to its member, object name, label, section, placement, key
  // filter, case rule and timing, then the name of the next field; counts and amounts add an exit
  // fix-up. Note's successor is txtCodice, which closes the loop. The last six entries give only a
  // member and a name: the tyre data and the attachment folder have no labelled place here.
  setCampi({
      {F::Codice, &txtCodice, "txtCodice", "Codice articolo:", articolo, {10, 26, 250}, Libero, Nessuna,
       Digitando, false, "txtTipologia"},
      {F::Tipologia, &txtTipologia, "txtTipologia", "Tipologia:", articolo, {270, 26, 345}, Libero, Nessuna,
       Digitando, false, "txtMarca"},
      {F::Marca, &txtMarca, "txtMarca", "Marca:", articolo, {10, 72, 390}, Libero, Nessuna, Digitando, false,
       "txtModello"},
      {F::Modello, &txtModello, "txtModello", "Modello:", articolo, {410, 72, 385}, Libero, Nessuna, Digitando,
       false, "txtDescrizione"},
      {F::Descrizione, &txtDescrizione, "txtDescrizione", "Descrizione in fattura:", articolo, {10, 118, 785},
       KeyFilter::Vietati, Nessuna, Digitando, false, "txtAccessori"},
      {F::Accessori, &txtAccessori, "txtAccessori", "Accessori:", articolo, {10, 164, 785}, Libero, Nessuna,
       Digitando, false, "txtFornitore"},
      {F::Fornitore, &txtFornitore, "txtFornitore", "Fornitore:", fornitore, {10, 26, 480}, Libero, Nessuna,
       Digitando, false, "txtRecapiti"},
      {F::Recapiti, &txtRecapiti, "txtRecapiti", "Recapito preferenziale:", fornitore, {500, 26, 260}, Libero,
       Nessuna, Digitando, false, "txtData"},
      {F::Data, &txtData, "txtData", "Data di acquisto:", fornitore, {10, 72, 200}, Libero, Nessuna, Digitando,
       false, "txtDocumento"},
      {F::Documento, &txtDocumento, "txtDocumento", "Estremi documento di acquisto:", fornitore, {220, 72, 575},
       Libero, Nessuna, Digitando, false, "txtOrdine"},
      {F::Ordine, &txtOrdine, "txtOrdine", "Modalità di ordine merce:", fornitore, {10, 118, 785}, Libero,
       Nessuna, Digitando, false, "txtGiacenza"},
      {F::Giacenza, &txtGiacenza, "txtGiacenza", "Giacenza:", giacenza, {10, 26, 100}, Cifre, Nessuna, Digitando,
       false, "txtSottoscorta", {}, Intero()},
      {F::Sottoscorta, &txtSottoscorta, "txtSottoscorta", "Avviso sottoscorta n.", giacenza, {200, 26, 90}, Cifre,
       Nessuna, Digitando, false, "txtCosto", {}, Intero()},
      {F::Costo, &txtCosto, "txtCosto", "Costo:", giacenza, {420, 26, 150}, Importi, Nessuna, Digitando, false,
       "txtValore", {}, Importo()},
      {F::Valore, &txtValore, "txtValore", "Valore (costo x giacenza):", giacenza, {580, 26, 120}, Importi,
       Nessuna, Digitando, false, "txtPrezzo", {}, Importo()},
      {F::Prezzo, &txtPrezzo, "txtPrezzo", "Prezzo:", giacenza, {10, 72, 150}, Importi, Nessuna, Digitando, false,
       "txtPercIva", {}, Importo()},
      {F::PercIva, &txtPercIva, "txtPercIva", "Perc. IVA:", giacenza, {170, 72, 100}, KeyFilter::SelezioneLista,
       Nessuna, Digitando, false, "txtPrezzo_con_Iva"},
      {F::Prezzo_con_Iva, &txtPrezzo_con_Iva, "txtPrezzo_con_Iva", "Prezzo con IVA:", giacenza, {300, 72, 150},
       Importi, Nessuna, Digitando, false, "txtCollocazione", {}, Importo()},
      {F::Collocazione, &txtCollocazione, "txtCollocazione", "Collocazione in magazzino:", collocazione,
       {10, 26, 785}, Libero, Nessuna, Digitando, false, "txtNote"},
      {F::Note, &txtNote, "txtNote", "Note:", collocazione, {10, 72, 785}, Libero, Nessuna, Digitando, false,
       "txtCodice"},
      {F::Consumo, &memConsumo, "memConsumo"},
      {F::Aderenza, &memAderenza, "memAderenza"},
      {F::Rumore, &memRumore, "memRumore"},
      {F::Onde, &memOnde, "memOnde"},
      {F::Cartella, &lblCartella, "lblCartella"},
      {F::CartellaDesc, &lblCartellaDesc, "lblCartellaDesc"},
  });
  // Attachment slots start at the File01 field.
  setAllegati(F::File01);
  for (Edit *centred : {txtGiacenza, txtSottoscorta}) centred->setAlignment(Qt::AlignCenter);
  for (Edit *amount : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva}) amount->setAlignment(Qt::AlignRight);
  placeLabel(giacenza, "lblPezzi", QStringLiteral("pezzi rimasti."), {295, 26, 110, 24},
             designFont("Verdana", 9));
  placeLabel(giacenza, "lblPercento", QStringLiteral("%"), {274, 72, 20, 24}, designFont("Verdana", 9));

  // The three VAT rates are kept in state labels, which FormShow fills.
  memIva01 = stateLabel(this, "memIva01");
  memIva02 = stateLabel(this, "memIva02");
  memIva03 = stateLabel(this, "memIva03");

  // The article code is the only field required to save.
  setObbligatori({
      {txtCodice, QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il codice articolo.")},
  });
  // Duplica empties the attachment folder labels in the copy.
  setSvuotatiDaDuplica({lblCartella, lblCartellaDesc});

  // Shared commands are mixed with the editor's own. Trova opens the article search tagged
  // "magazzino", and ChiamantiMagazzino's rows resolve that tag back to this form.
  addComandi({
      comune(Comune::Nuovo),
      comune(Comune::Duplica),
      {&cmdFile, "cmdFile", "Allega file", kHintAllega, [this] { cmdFileClick(); }},
      comune(Comune::Salva),
      {&cmdTrova, "cmdTrova", "Trova", kHintTrova,
       [this] { OpenWithTag<TfrmTrovaMagazzino>(this, QStringLiteral("magazzino")); }},
      comune(Comune::Stampa),
      comune(Comune::PDF),
      {&cmdWeb, "cmdWeb", "Cerca sul Web",
       "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.", [this] { cmdWebClick(); }},
      {&cmdSottoscorta, "cmdSottoscorta", "Sottoscorta", "Visualizza l'elenco dei materiali in esaurimento.",
       [this] { apriDialogo<TfrmSottoscorta>(); }},
      {&cmdEsporta, "cmdEsporta", "Esporta archivio", kHintEsporta, [this] { apriDialogo<TfrmExpMagazzino>(); }},
      comune(Comune::Guida),
      comune(Comune::Esci),
  });

  // A "…" button attached to txtRecapiti opens the supplier search with the same "magazzino" tag.
  addPulsantiCampo({
      {&impFornitore, "impFornitore", txtRecapiti, QString::fromUtf8("…"),
       "Importa i dati dall'archivio anagrafico dei Fornitori.", [this] { impFornitoreClick(); }},
  });

  // The buttons inside the sections, with their hints.
  struct Pulsante {
    Button **member;
    QFrame *section;
    const char *name, *caption;
    QRect at;
    const char *hint;
    void (TfrmMagazzino::*click)();
  };
  const Pulsante pulsanti[] = {
      {&btnPneumatici, articolo, "btnPneumatici", "Dati pneumatici", {625, 26, 170, 24},
       "Indica i dati relativi agli pneumatici.", &TfrmMagazzino::btnPneumaticiClick},
      {&btnAggiungi, giacenza, "btnAggiungi", "+", {115, 26, 30, 24},
       "Aggiorna la giacenza aggiungendo una certa quantità.", &TfrmMagazzino::btnAggiungiClick},
      {&btnSottrai, giacenza, "btnSottrai", "-", {150, 26, 30, 24},
       "Aggiorna la giacenza sottraendo una certa quantità.", &TfrmMagazzino::btnSottraiClick},
      {&btnValore, giacenza, "btnValore", "Calcola valore", {705, 26, 90, 24},
       "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.",
       &TfrmMagazzino::btnValoreClick},
      {&btnCalcola, giacenza, "btnCalcola", "Calcola", {460, 72, 90, 24},
       "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata.",
       &TfrmMagazzino::btnCalcolaClick},
      {&btnScorpora, giacenza, "btnScorpora", "Scorpora", {555, 72, 90, 24},
       "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA "
       "indicata.",
       &TfrmMagazzino::btnScorporaClick},
  };
  // Each button is placed in its section, given its hint and connected to its member function
  // through the stored pointer-to-member.
  for (const Pulsante &p : pulsanti) {
    *p.member = place(new Button(QString::fromUtf8(p.caption), p.section), p.name, p.at);
    setHint(*p.member, QString::fromUtf8(p.hint));
    connect(*p.member, &QAbstractButton::clicked, this, p.click);
  }

  // The printed card uses these captions in this order, which puts the low-stock threshold after
  // the value, unlike the form; Articolo.pdf is its file name.
  setScheda("SCHEDA ARTICOLO",
            {
                {"Codice articolo:", {txtCodice}},
                {"Tipologia:", {txtTipologia}},
                {"Marca:", {txtMarca}},
                {"Modello:", {txtModello}},
                {"Descrizione in fattura:", {txtDescrizione}},
                {"Accessori:", {txtAccessori}},
                {"Fornitore:", {txtFornitore}},
                {"Recapito preferenziale:", {txtRecapiti}},
                {"Data acquisto:", {txtData}},
                {"Documento acquisto:", {txtDocumento}},
                {"Modalità ordine merce:", {txtOrdine}},
                {"Giacenza:", {txtGiacenza}},
                {"Costo:", {txtCosto}},
                {"Valore (costo x giacenza):", {txtValore}},
                {"Preavviso sottoscorta:", {txtSottoscorta}},
                {"Prezzo:", {txtPrezzo}},
                {"Aliquota IVA:", {txtPercIva}},
                {"Prezzo con IVA:", {txtPrezzo_con_Iva}},
                {"Collocazione in magazzino:", {txtCollocazione}},
                {"Consumo pneumatici:", {memConsumo}},
                {"Aderenza pneumatici:", {memAderenza}},
                {"Rumorosità pneumatici:", {memRumore}},
                {"Onde nere pneumatici:", {memOnde}},
                {"Note:", {txtNote}},
            },
            "Articolo.pdf");
  setGuida(GuidaMagazzino::kTitoloMagazzino, GuidaMagazzino::Magazzino());
}

// Every opening starts from the current VAT rates and a new, blank article.
void TfrmMagazzino::FormShow() {
  // The rates are read before the base FormShow, and the combo then offers the list that
  // AliquoteOfferte builds from them.
  const AliquoteLette lette = LeggiAliquote();
  memIva01->setText(lette.aliquote[0]);
  memIva02->setText(lette.aliquote[1]);
  memIva03->setText(lette.aliquote[2]);
  txtPercIva->setItems(AliquoteOfferte(lette.aliquote));
  RegistryEditor::FormShow();
  // Any discarded rate is reported only after the base FormShow has run.
  if (lette.scartate > 0) msg::warning(kAliquoteScartate);
}

void TfrmMagazzino::svuotaScheda() {
  RegistryEditor::svuotaScheda();
  // After the base clearing, amounts read "0,00" and counts "0", the same texts the exit fix-ups
  // use as their defaults.
  for (Edit *amount : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva}) amount->setText(QStringLiteral("0,00"));
  for (Edit *count : {txtGiacenza, txtSottoscorta}) count->setText(QStringLiteral("0"));
}

// Both open shared dialogs with the "magazzino" tag, which picks this form's rows in the caller
// tables.
void TfrmMagazzino::cmdFileClick() { AllegaFile(this, QStringLiteral("magazzino")); }
void TfrmMagazzino::impFornitoreClick() { OpenWithTag<TfrmTrovaFornitori>(this, QStringLiteral("magazzino")); }

namespace {
void Mostra(TfrmMagazzino &f, const PrezziArticolo &prezzi) {
  f.txtPrezzo->setText(prezzi.prezzo);
  f.txtPercIva->setText(prezzi.percIva);
  f.txtPrezzo_con_Iva->setText(prezzi.prezzoConIva);
}
void Mostra(TfrmMagazzino &f, const ValoreArticolo &valore) {
  f.txtCosto->setText(valore.costo);
  f.txtGiacenza->setText(valore.giacenza);
  f.txtValore->setText(valore.valore);
}
// A price computation that failed: its warning, the three fields reset.
void Azzera(TfrmMagazzino &f, const QString &warning) {
  msg::warning(warning);
  Mostra(f, kPrezziAzzerati);
  f.txtPrezzo_con_Iva->setFocus();
}
// The three price texts as shown, the input of both Calcola and Scorpora.
PrezziArticolo Prezzi(const TfrmMagazzino &f) {
  return {f.txtPrezzo->text(), f.txtPercIva->text(), f.txtPrezzo_con_Iva->text()};
}
}  // namespace

void TfrmMagazzino::btnCalcolaClick() {
  commitFocusedField();
  // An empty result means the price or VAT could not be used; the three fields are then reset with
  // the Calcola warning.
  if (const auto prezzi = Calcola(Prezzi(*this))) return Mostra(*this, *prezzi);
  Azzera(*this, kAvvisoCalcola);
}

void TfrmMagazzino::btnScorporaClick() {
  commitFocusedField();
  // Same flow in reverse, from the price with VAT back to the net price, with its own warning.
  if (const auto prezzi = Scorpora(Prezzi(*this))) return Mostra(*this, *prezzi);
  Azzera(*this, kAvvisoScorpora);
}

void TfrmMagazzino::btnValoreClick() {
  commitFocusedField();
  const ValoreArticolo campi{txtCosto->text(), txtGiacenza->text(), txtValore->text()};
  const auto valore = CalcolaValore(campi);
  // A warning appears only when ValoreFuoriIntervallo holds; any other failure silently resets
  // cost, stock and value to kValoreAzzerato.
  if (!valore && ValoreFuoriIntervallo(campi)) msg::warning(kValoreFuoriIntervallo);
  Mostra(*this, valore ? *valore : kValoreAzzerato);
}

// The save stores whole stock and threshold, the price with VAT and the stock value
// computed from what is shown. A number that cannot be read stops it before anything
// changes: the warning names the field and the focus goes there.
bool TfrmMagazzino::preparaSalvataggio() {
  // Warns with the field's own label text, moves the focus there and returns false so the save
  // stops.
  const auto nonNumero = [this](QWidget *campo) {
    msg::warning(kNonNumero.arg(etichettaDi(campo)));
    campo->setFocus();
    return false;
  };
  // A blank text passes here and counts as 0 later; only a non-blank text that fails ParseNumber
  // stops the save, e.g. "1,2x" in Costo.
  for (QWidget *campo : std::initializer_list<QWidget *>{txtGiacenza, txtSottoscorta, txtCosto, txtPrezzo,
                                                         txtPercIva, txtPrezzo_con_Iva}) {
    const QString testo = testoDi(campo);
    if (!Trim(testo).isEmpty() && !ParseNumber(testo)) return nonNumero(campo);
  }
  // The stock is rounded to a whole number first, so the value is computed from the same stock
  // that the save stores.
  const QString giacenza = InteroDaSalvare(txtGiacenza->text());
  const auto prezzi = Calcola(Prezzi(*this));
  if (!prezzi) return nonNumero(txtPrezzo);  // numbers whose result is beyond any number
  const ValoreArticolo campi{txtCosto->text(), giacenza, txtValore->text()};
  const auto valore = CalcolaValore(campi);
  // A product that is too large stops the save at the cost field with its own warning; any other
  // failure of the value is reported as the cost not being a number.
  if (!valore && ValoreFuoriIntervallo(campi)) {
    msg::warning(kValoreFuoriIntervallo);
    txtCosto->setFocus();
    return false;
  }
  if (!valore) return nonNumero(txtCosto);
  // The threshold is rounded only here, once every check has passed; the computed prices and value
  // then replace the shown ones.
  txtSottoscorta->setText(InteroDaSalvare(txtSottoscorta->text()));
  Mostra(*this, *prezzi);
  Mostra(*this, *valore);
  return true;
}

void TfrmMagazzino::cmdWebClick() {
  commitFocusedField();
  // The brand is required; a blank model leaves a trailing space in the query.
  const QString marca = Trim(txtMarca->text());
  if (marca.isEmpty()) {
    msg::warning(kSenzaMarca);
    txtMarca->setFocus();
    return;
  }
  const QString query = marca + QLatin1Char(' ') + Trim(txtModello->text());
  // The whole address is wrapped in double quotes, and the query is percent-encoded, e.g. "Pirelli
  // P7" becomes Pirelli%20P7; the lambda passed along warns with kRicercaFallita when opening
  // fails.
  TMisc::Open(QLatin1Char('"') + kRicercaWeb + QString::fromLatin1(QUrl::toPercentEncoding(query)) + QLatin1Char('"'),
              [] { msg::warning(kRicercaFallita); });
}

// Both buttons share apriGiacenza; the caption passed becomes the dialog's mode label.
void TfrmMagazzino::btnAggiungiClick() { apriGiacenza(TfrmGiacenza::kAggiungere); }
void TfrmMagazzino::btnSottraiClick() { apriGiacenza(TfrmGiacenza::kSottrarre); }

void TfrmMagazzino::apriGiacenza(const QString &modo) {
  commitFocusedField();
  // A blank stock is set to "0" in the editor itself before it is copied into the dialog.
  if (Trim(txtGiacenza->text()).isEmpty()) txtGiacenza->setText(QStringLiteral("0"));
  // The dialog lives on the stack, and showModal returns once it closes; its Applica e chiudi
  // writes to formeMagazzino().frmMagazzino, not to this owner.
  TfrmGiacenza dialog(this);
  dialog.lblAggiunta->setText(modo);
  dialog.txtGiacenza->setText(Trim(txtGiacenza->text()));
  // The total starts equal to the current stock, since the quantity starts at 0.
  dialog.txtTotale->setText(Trim(txtGiacenza->text()));
  dialog.txtAggiunta->setText(QStringLiteral("0"));
  showModal(dialog);
}

void TfrmMagazzino::btnPneumaticiClick() {
  commitFocusedField();
  // Same pattern for tyre data: brand, model and the four label values are preset trimmed, and the
  // dialog writes its own results back.
  TfrmDatiPneumatici dialog(this);
  dialog.txtMarca->setText(Trim(txtMarca->text()));
  dialog.txtModello->setText(Trim(txtModello->text()));
  dialog.txtConsumo->setText(Trim(memConsumo->text()));
  dialog.txtAderenza->setText(Trim(memAderenza->text()));
  dialog.txtRumore->setText(Trim(memRumore->text()));
  dialog.txtOnde->setText(Trim(memOnde->text()));
  showModal(dialog);
}
