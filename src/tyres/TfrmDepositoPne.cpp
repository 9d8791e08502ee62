/*
 * Builds the tyre deposit card editor on the tyre archive. It makes five section frames, the
 * fields with their entry rules and Enter successors, the required-field checks, the command
 * buttons and the small buttons beside fields. Campo turns a Regola into a row's key filter and
 * case rule. Moving data between the card and the archive is left to RegistryEditor. The click
 * handlers here only open the attach, import, find, list, print, label and export dialogs, and
 * pass the caller tag "depositopne" to those that take one. svuotaScheda sets the notice days
 * again after the base has cleared the card.
 */
#include "tyres/TfrmDepositoPne.h"

#include "common/PneumaticoRecord.h"
#include "common/Text.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/TfrmCalendario.h"
#include "engines/CallerTags.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/ListePneumatici.h"
#include "tyres/TfrmExpPneumatici.h"
#include "tyres/TfrmStampePne.h"
#include "ui/Layout.h"
#include "warehouse/TfrmTrovaMagazzino.h"

const QString TfrmDepositoPne::kCaption = QStringLiteral(" Velmora - Pneumatici in deposito");
const QString TfrmDepositoPne::kPreavvisoNonValido =
    QStringLiteral("Attenzione: i giorni di preavviso devono essere indicati con un numero intero.");
const TestiCasella TfrmDepositoPne::kTestiDeposito = {QStringLiteral("Deposito"), QStringLiteral("Montato")};

namespace {
using P = PneumaticoFields;
// The caller tag given to the attach, stock, fleet, customer and find dialogs.
const char kTag[] = "depositopne";

// How a field takes its keys: anything, digits, letters and digits upper-cased as typed,
// or nothing but the date picker.
enum class Regola { Libera, Cifre, Codice, Data };

// A row of the card: no focus rectangle, the entry rule and the next field of the Enter
// chain (none: Enter moves nowhere).
RegistryEditor::CampoScheda Campo(int field, RegistryEditor::Membro member, const char *name, const char *label,
                                  QFrame *section, RegistryEditor::Posto at, const char *successor,
                                  Regola regola = Regola::Libera, QStringList items = {}) {
  // The base row takes the field, member, name, label, section and position. successor, items,
  // focusRect and the rule-driven members are set afterwards.
  RegistryEditor::CampoScheda row{field, member, name, QString::fromUtf8(label), section, at};
  row.successor = successor;
  row.items = std::move(items);
  // Every row made by Campo has no focus rectangle. The two check boxes are built directly in the
  // list and keep the row's default.
  row.focusRect = false;
  switch (regola) {
    case Regola::Libera: break;
    case Regola::Cifre: row.filter = KeyFilter::Cifre; break;
    // Codes take letters and digits and upper-case them as they are typed; the plate and the tax
    // code use this rule.
    case Regola::Codice:
      row.filter = KeyFilter::Codici;
      row.caseRule = CaseRule::MaiuscoloCodice;
      break;
    // Only the picker enters the date. The field is also made read-only in the constructor.
    case Regola::Data: row.filter = KeyFilter::SelezionePicker; break;
  }
  return row;
}

// Obbligo("la targa del veicolo.") gives "Attenzione: per salvare la scheda è necessario indicare
// la targa del veicolo.".
QString Obbligo(const char *what) {
  return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what);
}

// The choice list shared by the consumption and grip fields.
const QStringList kLettere = {"A", "B", "C", "D", "E", "F", "G"};
}  // namespace

TfrmDepositoPne::TfrmDepositoPne(QWidget *owner)
    : RegistryEditor(ArchiveType::Of<TPneumaticoDeposito>(ArchivioPneumatici), owner) {
  setCaption(kCaption);

  // The five sections are stacked down the card. Each field position in setCampi is given inside
  // its own section frame.
  QFrame *pneumatico = addSezione("shpPneumatico", {10, 8, 805, 192});
  QFrame *intervento = addSezione("shpIntervento", {10, 206, 805, 60});
  QFrame *veicolo = addSezione("shpVeicolo", {10, 272, 805, 106});
  QFrame *proprietario = addSezione("shpProprietario", {10, 384, 805, 60});
  QFrame *note = addSezione("shpNote", {10, 450, 805, 60});

  // In tab order; the two Enter chains run from txtMarca to txtDataSca and from
  // txtPreavviso round to txtMarca.
  setCampi({
      Campo(P::Marca, &txtMarca, "txtMarca", "Marca:", pneumatico, {10, 26, 240}, "txtModello"),
      Campo(P::Modello, &txtModello, "txtModello", "Modello:", pneumatico, {260, 26, 240}, "txtStagionalita"),
      Campo(P::Stagionalita, &txtStagionalita, "txtStagionalita", "Stagionalità:", pneumatico, {545, 26, 250},
            "txtConsumo", Regola::Libera, {"Pneumatici estivi", "Pneumatici invernali", "Pneumatici 4 stagioni"}),
      Campo(P::Consumo, &txtConsumo, "txtConsumo", "Consumo:", pneumatico, {10, 70, 110}, "txtAderenza",
            Regola::Libera, kLettere),
      Campo(P::Aderenza, &txtAderenza, "txtAderenza", "Aderenza:", pneumatico, {130, 70, 110}, "txtRumore",
            Regola::Libera, kLettere),
      Campo(P::Rumore, &txtRumore, "txtRumore", "Rumorosità:", pneumatico, {250, 70, 90}, "txtOnde"),
      Campo(P::Onde, &txtOnde, "txtOnde", "Onde nere:", pneumatico, {385, 70, 110}, "txtPosizione", Regola::Libera,
            {"1", "2", "3"}),
      Campo(P::Posizione, &txtPosizione, "txtPosizione", "Posizione sul veicolo:", pneumatico, {505, 70, 290},
            "txtMisure", Regola::Libera, {"Anteriore SX", "Anteriore DX", "Posteriore SX", "Posteriore DX"}),
      Campo(P::Misure, &txtMisure, "txtMisure", "Misure:", pneumatico, {10, 114, 180}, "txtBattistrada"),
      Campo(P::Battistrada, &txtBattistrada, "txtBattistrada", "Battistrada (mm):", pneumatico, {200, 114, 150},
            "txtCerchio"),
      Campo(P::Cerchio, &txtCerchio, "txtCerchio", "Cerchio:", pneumatico, {360, 114, 150}, "txtUbicazione"),
      Campo(P::Ubicazione, &txtUbicazione, "txtUbicazione", "Ubicazione in magazzino:", pneumatico,
            {520, 114, 275}, "txtDOT"),
      Campo(P::DOT, &txtDOT, "txtDOT", "DOT:", pneumatico, {10, 158, 150}, "txtSezione"),
      Campo(P::Sezione, &txtSezione, "txtSezione", "Sezione:", pneumatico, {170, 158, 150}, "txtSerie"),
      Campo(P::Serie, &txtSerie, "txtSerie", "Serie:", pneumatico, {330, 158, 150}, "txtCarico"),
      Campo(P::Carico, &txtCarico, "txtCarico", "Carico:", pneumatico, {490, 158, 145}, "txtVelocita"),
      Campo(P::Velocita, &txtVelocita, "txtVelocita", "Velocità:", pneumatico, {645, 158, 150}, "txtDataSca"),
      // Enter, like every key but Backspace and Delete, opens the date picker here.
      Campo(P::DataSca, &txtDataSca, "txtDataSca", "Data prossimo intervento:", intervento, {10, 26, 200}, "",
            Regola::Data),
      Campo(P::Preavviso, &txtPreavviso, "txtPreavviso", "Giorni preavviso:", intervento, {220, 26, 140},
            "txtTipoInt", Regola::Cifre),
      Campo(P::TipoInt, &txtTipoInt, "txtTipoInt", "Tipo intervento:", intervento, {370, 26, 290}, "txtTipoVeicolo"),
      {P::Effettuata, &chkEffettuata, "chkEffettuata", "Assolto", intervento, {675, 26, 120}},
      Campo(P::TipoVeicolo, &txtTipoVeicolo, "txtTipoVeicolo", "Tipo veicolo:", veicolo, {10, 26, 180},
            "txtMarcaVeicolo"),
      Campo(P::MarcaVeicolo, &txtMarcaVeicolo, "txtMarcaVeicolo", "Marca e modello:", veicolo, {200, 26, 300},
            "txtTelaio"),
      Campo(P::Telaio, &txtTelaio, "txtTelaio", "Telaio:", veicolo, {510, 26, 285}, "txtImmatricolazione"),
      Campo(P::Immatricolazione, &txtImmatricolazione, "txtImmatricolazione", "Data immatricolazione:", veicolo,
            {10, 70, 180}, "txtAlimentazione"),
      Campo(P::Alimentazione, &txtAlimentazione, "txtAlimentazione", "Alimentazione:", veicolo, {200, 70, 200},
            "txtTarga"),
      Campo(P::Targa, &txtTarga, "txtTarga", "Targa:", veicolo, {410, 70, 200}, "txtProprietario", Regola::Codice),
      Campo(P::Proprietario, &txtProprietario, "txtProprietario", "Proprietario o responsabile:", proprietario,
            {10, 26, 330}, "txtCodFisc"),
      Campo(P::CodFisc, &txtCodFisc, "txtCodFisc", "Codice fiscale:", proprietario, {385, 26, 200}, "txtRecapito",
            Regola::Codice),
      Campo(P::Recapito, &txtRecapito, "txtRecapito", "Telefono preferenziale:", proprietario, {630, 26, 165},
            "txtNote"),
      Campo(P::Note, &txtNote, "txtNote", "Note:", note, {10, 26, 560}, "txtMarca"),
      {P::Deposito, &chkDeposito, "chkDeposito", "Pneumatico in deposito", note, {585, 26, 210}},
  });
  setAllegati(P::File01);
  // The box is saved as one of these two words. The export shows the stored word in its "Stato
  // attuale" column.
  setTestiCasella(chkDeposito, kTestiDeposito);
  // The same field the Note field's Enter leads back to.
  setPrimoCampo(txtMarca);
  // Rumorosità sits at x 250 with width 90 and so ends at 340. The "dB" label, at x 345 and 30
  // wide, ends at 375, before Onde nere at 385.
  placeLabel(pneumatico, "lblDB", QStringLiteral("dB"), {345, 70, 30, 26}, designFont("Verdana", 10, true));
  // With the picker filter and read-only, typing cannot change the date; only ScegliData fills it.
  txtDataSca->setReadOnly(true);
  txtDataSca->setAlignment(Qt::AlignCenter);
  txtDataSca->setPicker([this] { ScegliData(this, QStringLiteral("depositopne_datasca")); }, true);
  txtPreavviso->setAlignment(Qt::AlignCenter);

  // txtPreavviso appears twice: once as a plain required entry, and once with a test that its
  // trimmed text is only digits. For example " 7 " passes, while "7.5" and "-3" fail.
  setObbligatori({
      {txtMarca, Obbligo("la marca dello pneumatico.")},
      {txtModello, Obbligo("il modello dello pneumatico.")},
      {txtMarcaVeicolo, Obbligo("marca e modello del veicolo.")},
      {txtTarga, Obbligo("la targa del veicolo.")},
      {txtProprietario, Obbligo("il proprietario del veicolo.")},
      {txtDataSca, Obbligo("la data di scadenza del prossimo intervento.")},
      {txtPreavviso, Obbligo("i giorni di preavviso sulla data del prossimo intervento.")},
      // The lists count the notice days from the date: a pasted or stored text that is no
      // whole number is not saved.
      {txtPreavviso, kPreavvisoNonValido, [](const QString &text) { return SoloCifre(Trim(text)); }},
      {txtTipoInt, Obbligo("il tipo di intervento da effettuare.")},
  });

  // comune() supplies the shared commands: new, duplicate, save and exit. The rest are this
  // editor's own commands with their hints.
  addComandi({
      comune(Comune::Nuovo),
      comune(Comune::Duplica),
      {&cmdFile, "cmdFile", "Allega file", kHintAllega, [this] { cmdFileClick(); }},
      comune(Comune::Salva),
      {&cmdTrova, "cmdTrova", "Trova", kHintTrova, [this] { cmdTrovaClick(); }},
      {&cmdStampa, "cmdStampa", "Stampa",
       "Stampa la ricevuta di deposito o di montaggio dello pneumatico da consegnare al cliente.",
       [this] { cmdStampaClick(); }},
      {&cmdScadenze, "cmdScadenze", "In scadenza",
       "Visualizza l'elenco degli interventi in scadenza o scaduti e non assolti.", [this] { cmdScadenzeClick(); }},
      {&cmdScadute, "cmdScadute", "Scaduti", "Visualizza l'elenco degli interventi scaduti e non assolti.",
       [this] { cmdScaduteClick(); }},
      {&cmdEtichetta, "cmdEtichetta", "Etichetta", "Stampa l'etichetta da apporre sullo pneumatico in magazzino.",
       [this] { cmdEtichettaClick(); }},
      {&cmdEsporta, "cmdEsporta", "Esporta archivio", kHintEsporta, [this] { cmdEsportaClick(); }},
      {&cmdGuida, "cmdGuida", "Guida", "Visualizza la guida in linea.", [this] { cmdGuidaClick(); }},
      comune(Comune::Esci),
  });
  // One arrow glyph for the three import buttons; the tax-code button shows a check mark instead.
  const QString importa = QString::fromUtf8("↓");
  // Each small button is placed beside the field given second: stock beside the model, fleet
  // beside the plate, customers beside the owner.
  addPulsantiCampo({
      {&impMagazzino, "impMagazzino", txtModello, importa, "Importa i dati dello pneumatico dal magazzino.",
       [this] { impMagazzinoClick(); }},
      {&impAutomezzo, "impAutomezzo", txtTarga, importa,
       "Importa i dati del veicolo e del proprietario dal parco automezzi.", [this] { impAutomezzoClick(); }},
      {&impProprietario, "impProprietario", txtProprietario, importa,
       "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti.",
       [this] { impProprietarioClick(); }},
      {&btnCodFisc, "btnCodFisc", txtCodFisc, QString::fromUtf8("✓"), "Controlla il codice fiscale.",
       [this] { btnCodFiscClick(); }},
  });
  setHint(chkDeposito,
          QString::fromUtf8("Spunta questa casella per annotare che lo pneumatico è attualmente in deposito."));
  setHint(chkEffettuata, QStringLiteral("Spunta questa casella per non far apparire la scheda nell'elenco degli "
                                        "interventi in scadenza o scaduti."));
  setGuida(GuidaPneumatici::kTitoloDeposito, GuidaPneumatici::Deposito());
}

// Public entry point to the base's nuovaScheda, called with true.
void TfrmDepositoPne::AzzeraScheda() { nuovaScheda(true); }

void TfrmDepositoPne::svuotaScheda() {
  // The base clears every field first, and only then is the notice set. A new or emptied card
  // therefore shows 0 days, a whole number that passes the digits test when saved.
  RegistryEditor::svuotaScheda();
  txtPreavviso->setText(QStringLiteral("0"));
}

// These handlers only open dialogs. Those that get kTag receive the caller tag of this editor.
void TfrmDepositoPne::cmdFileClick() { AllegaFile(this, kTag); }
void TfrmDepositoPne::impMagazzinoClick() { OpenWithTag<TfrmTrovaMagazzino>(this, kTag); }
void TfrmDepositoPne::impAutomezzoClick() { OpenWithTag<TfrmTrovaFlotta>(this, kTag); }
void TfrmDepositoPne::impProprietarioClick() { OpenWithTag<TfrmTrovaClienti>(this, kTag); }
// Passes the tax code as typed, untrimmed.
void TfrmDepositoPne::btnCodFiscClick() { ControllaCodiceFiscale(this, txtCodFisc->text()); }
void TfrmDepositoPne::cmdTrovaClick() { OpenWithTag<TfrmTrovaPneumatici>(this, kTag); }
// The due and overdue lists, the export and the two prints are opened through apriDialogo without
// a caller tag.
void TfrmDepositoPne::cmdScadenzeClick() { apriDialogo<TfrmScadenzePne>(); }
void TfrmDepositoPne::cmdScaduteClick() { apriDialogo<TfrmScadutiPne>(); }
void TfrmDepositoPne::cmdEsportaClick() { apriDialogo<TfrmExpPneumatici>(); }
void TfrmDepositoPne::cmdStampaClick() { apriDialogo<TfrmStampaPne>(); }
void TfrmDepositoPne::cmdEtichettaClick() { apriDialogo<TfrmStampaEtichettaPne>(); }
