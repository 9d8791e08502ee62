/*
 * Builds the customer card editor on RegistryEditor and binds it to the customer archive. The
 * constructor runs in a fixed order. First come the sections, then the field table, which creates
 * the widgets and fills the member pointers. Next come the attachments, hints and mandatory fields
 * that use those pointers, then the commands, field buttons, printed card layout and help page.
 * The handlers at the end either pass a field's text to a shared check routine or open another
 * dialog, passing the tag "clienti" where the opener takes one.
 */
#include "registries/TfrmClienti.h"

#include "common/ClienteRecord.h"
#include "common/Province.h"
#include "dialogs/CheckDialogs.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/RegistryExports.h"
#include "registries/RegistryHelpTexts.h"
#include "registries/TfrmRicontatta.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"

namespace {
using C = ClienteFields;
// Local aliases for the key filters, case rules and case timings keep each row of the field table
// short; options used only once, such as CaseRule::Maiuscolo and KeyFilter::VietatiSenzaGradi, are
// written in full.
constexpr KeyFilter Libero = KeyFilter::Free, Vietati = KeyFilter::Vietati, Cifre = KeyFilter::Cifre;
constexpr CaseRule Nessuna = CaseRule::None, Codice = CaseRule::MaiuscoloCodice;
constexpr CaseTiming Digitando = CaseTiming::AfterTypedChange, AlRilascio = CaseTiming::AfterKeyRelease;
}  // namespace

// Binds the editor to TCliente records of ArchivioClienti; every field constant in the table comes
// from ClienteFields, aliased as C.
TfrmClienti::TfrmClienti(QWidget *owner) : RegistryEditor(ArchiveType::Of<TCliente>(ArchivioClienti), owner) {
  setCaption(" Velmora - Anagrafica Clienti");
  setAzzeraComboInApertura(false);  // only Nuovo resets the province lists

  // Five sections 805 wide are stacked at x 10: anagrafica spans y 8 to 160 and recapiti starts at
  // 166. Inside a section, fields sit on rows at y 26, 72 and 118, 46 apart.
  QFrame *anagrafica = addSezione("shpAnagrafica", {10, 8, 805, 152});
  QFrame *recapiti = addSezione("shpRecapiti", {10, 166, 805, 106});
  QFrame *fiscale = addSezione("shpFiscale", {10, 280, 805, 106});
  QFrame *veicolo = addSezione("shpVeicolo", {10, 394, 805, 106});
  QFrame *questioni = addSezione("shpQuestioni", {10, 508, 805, 106});

  // Each row gives the record field, the member pointer to fill, object name, label, section, x, y
  // and width, key filter, case rule, when that rule applies, a flag, and the object name of the
  // field that follows; the two province combos also get the SigleProvince() list. The
  // following-field names form one loop from txtCognome to txtCodiceDest and back; the checkbox
  // row names none, and txtQuestioni points past it to txtNote.
  setCampi({
      {C::Cognome, &txtCognome, "txtCognome", "Cognome:", anagrafica, {10, 26, 260}, Vietati, Nessuna, Digitando,
       false, "txtNome"},
      {C::Nome, &txtNome, "txtNome", "Nome:", anagrafica, {280, 26, 260}, Vietati, Nessuna, Digitando, false,
       "txtDitta"},
      {C::Ditta, &txtDitta, "txtDitta", "Denominazione Ditta:", anagrafica, {550, 26, 245}, Vietati, Nessuna,
       Digitando, false, "txtSesso"},
      {C::Sesso, &txtSesso, "txtSesso", "Sesso:", anagrafica, {10, 72, 60}, Libero, CaseRule::Maiuscolo,
       AlRilascio, false, "txtRecapito"},
      {C::Recapito, &txtRecapito, "txtRecapito", "Telefono preferenziale:", anagrafica, {80, 72, 230}, Vietati,
       Nessuna, Digitando, false, "txtIndirizzoRes"},
      {C::IndirizzoRes, &txtIndirizzoRes, "txtIndirizzoRes", "Residente in Via / Piazza e numero civico:",
       anagrafica, {320, 72, 385}, Vietati, Nessuna, Digitando, false, "txtProvRes"},
      {C::ProvRes, &txtProvRes, "txtProvRes", "Prov.", anagrafica, {715, 72, 80}, Vietati, Codice, Digitando,
       true, "txtComuneRes", SigleProvince()},
      {C::ComuneRes, &txtComuneRes, "txtComuneRes", "Comune di residenza:", anagrafica, {10, 118, 250}, Vietati,
       Nessuna, Digitando, false, "txtCapRes"},
      {C::CapRes, &txtCapRes, "txtCapRes", "CAP:", anagrafica, {270, 118, 80}, Cifre, Codice, Digitando, false,
       "txtDataNasc"},
      {C::DataNasc, &txtDataNasc, "txtDataNasc", "Data di nascita:", anagrafica, {360, 118, 150}, Libero, Nessuna,
       Digitando, false, "txtComuneNasc"},
      {C::ComuneNasc, &txtComuneNasc, "txtComuneNasc", "Comune di nascita:", anagrafica, {520, 118, 195}, Libero,
       Nessuna, Digitando, false, "txtProvNasc"},
      {C::ProvNasc, &txtProvNasc, "txtProvNasc", "Prov.", anagrafica, {725, 118, 70}, Libero, Codice, Digitando,
       true, "txtTelCasa", SigleProvince()},
      {C::TelCasa, &txtTelCasa, "txtTelCasa", "Tel. casa:", recapiti, {10, 26, 250}, Libero, Nessuna, Digitando,
       false, "txtTelUff"},
      {C::TelUff, &txtTelUff, "txtTelUff", "Tel. ufficio:", recapiti, {270, 26, 250}, Libero, Nessuna, Digitando,
       false, "txtTelCel"},
      {C::TelCel, &txtTelCel, "txtTelCel", "Tel. cellulare:", recapiti, {530, 26, 265}, Libero, Nessuna,
       Digitando, false, "txtPec"},
      {C::Pec, &txtPec, "txtPec", "Indirizzo PEC:", recapiti, {10, 72, 380}, Vietati, Codice, Digitando, false,
       "txtEmail"},
      {C::Email, &txtEmail, "txtEmail", "E-mail:", recapiti, {400, 72, 360}, Libero, CaseRule::TogliSpazi,
       AlRilascio, true, "txtCodFisc"},
      {C::CodFisc, &txtCodFisc, "txtCodFisc", "Codice fiscale:", fiscale, {10, 26, 230}, Vietati, Codice,
       Digitando, false, "txtCarta"},
      {C::Carta, &txtCarta, "txtCarta", "Carta di credito n.", fiscale, {285, 26, 300}, Cifre, Nessuna, Digitando,
       false, "txtScadeCarta"},
      {C::ScadeCarta, &txtScadeCarta, "txtScadeCarta", "Scadenza:", fiscale, {630, 26, 165}, Libero, Nessuna,
       Digitando, false, "txtPartitaIva"},
      {C::PartitaIva, &txtPartitaIva, "txtPartitaIva", "Partita IVA:", fiscale, {10, 72, 200}, Cifre, Nessuna,
       Digitando, false, "txtIban"},
      {C::Iban, &txtIban, "txtIban", "IBAN:", fiscale, {255, 72, 400}, Vietati, Codice, Digitando, false,
       "txtVeicolo"},
      {C::Veicolo, &txtVeicolo, "txtVeicolo", "Tipo veicolo:", veicolo, {10, 26, 230}, Libero, Nessuna, Digitando,
       false, "txtMarca"},
      {C::Marca, &txtMarca, "txtMarca", "Marca e modello:", veicolo, {250, 26, 300}, Vietati, Nessuna, Digitando,
       false, "txtColore"},
      {C::Telaio, &txtColore, "txtColore", "Telaio:", veicolo, {560, 26, 235}, Vietati, Nessuna, Digitando, false,
       "txtImmatricolazione"},
      {C::Immatricolazione, &txtImmatricolazione, "txtImmatricolazione", "Data immatricolazione:", veicolo,
       {10, 72, 180}, Libero, Nessuna, Digitando, false, "txtAlimentazione"},
      {C::Alimentazione, &txtAlimentazione, "txtAlimentazione", "Alimentazione:", veicolo, {200, 72, 230}, Libero,
       Nessuna, Digitando, false, "txtTarga"},
      {C::Targa, &txtTarga, "txtTarga", "Targa:", veicolo, {440, 72, 200}, Vietati, Codice, Digitando, false,
       "txtQuestioni"},
      {C::Questioni, &txtQuestioni, "txtQuestioni", "Questioni in sospeso:", questioni, {10, 26, 480}, Libero,
       Nessuna, Digitando, false, "txtNote"},
      {C::Ricontatta, &chkRicontatta, "chkRicontatta", "Da ricontattare", questioni, {510, 26, 250}},
      {C::Note, &txtNote, "txtNote", "Note:", questioni, {10, 72, 480}, Libero, Nessuna, Digitando, false,
       "txtCodiceDest"},
      {C::CodiceDest, &txtCodiceDest, "txtCodiceDest", "Codice Destinatario (attribuito da SdI):", questioni,
       {510, 72, 285}, KeyFilter::VietatiSenzaGradi, Codice, Digitando, false, "txtCognome"},
  });
  // This comes after setCampi because this call and every later one use member pointers that
  // setCampi has just filled; ClienteFields::File01 is the record field passed for the
  // attachments.
  setAllegati(C::File01);
  setHint(chkRicontatta, QString::fromUtf8("Annota che il cliente è da ricontattare per questioni in sospeso."));

  // Only surname and name are required, so a card that names just a company still needs both; each
  // widget is paired with the message about it.
  setObbligatori({
      {txtCognome, QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.")},
      {txtNome, QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.")},
  });

  // Shared commands come from comune(); the others give a member pointer, object name, caption,
  // hint and a lambda that forwards to a handler below, for example cmdRicontatta to the follow-up
  // list.
  addComandi({
      comune(Comune::Nuovo),
      comune(Comune::Duplica),
      {&cmdFile, "cmdFile", "Allega file", kHintAllega, [this] { cmdFileClick(); }},
      comune(Comune::Salva),
      {&cmdTrova, "cmdTrova", "Trova", kHintTrova, [this] { cmdTrovaClick(); }},
      {&cmdAnteprima, "cmdAnteprima", "Anteprima", kHintAnteprima, [this] { cmdAnteprimaClick(); }},
      comune(Comune::Stampa),
      comune(Comune::PDF),
      {&cmdRicontatta, "cmdRicontatta", "Da ricontattare", "Visualizza l'elenco dei clienti da ricontattare.",
       [this] { cmdRicontattaClick(); }},
      {&cmdEsporta, "cmdEsporta", "Esporta archivio", kHintEsporta, [this] { cmdEsportaClick(); }},
      comune(Comune::Guida),
      comune(Comune::Esci),
  });

  // Each button is tied to the field named third: the check buttons pass that field's text to the
  // check routines, btnEmail passes txtEmail to scriviEmail, and impAutomezzo on txtTarga opens
  // the fleet search.
  addPulsantiCampo({
      {&btnEmail, "btnEmail", txtEmail, "@", "Invia una e-mail all'indirizzo indicato.", [this] { btnEmailClick(); }},
      {&btnCodFisc, "btnCodFisc", txtCodFisc, QString::fromUtf8("✓"), "Controlla il codice fiscale.",
       [this] { btnCodFiscClick(); }},
      {&btnCarta, "btnCarta", txtCarta, QString::fromUtf8("✓"), "Controlla il numero di carta di credito.",
       [this] { btnCartaClick(); }},
      {&btnPartitaIva, "btnPartitaIva", txtPartitaIva, QString::fromUtf8("✓"), "Controlla il numero di partita IVA.",
       [this] { btnPartitaIvaClick(); }},
      {&btnIban, "btnIban", txtIban, QString::fromUtf8("✓"), "Controlla l'IBAN.", [this] { btnIbanClick(); }},
      {&impAutomezzo, "impAutomezzo", txtTarga, QString::fromUtf8("↓"), "Importa i dati dal parco automezzi.",
       [this] { impAutomezzoClick(); }},
  });

  // The printed card is a title, then rows of a label plus parts that mix widgets and literal
  // text, then the PDF name. Parts are joined in order, so Milano and MI in the residence fields
  // print as "Milano MI". Sesso, CAP and the follow-up flag are on the form but not on this card.
  setScheda("SCHEDA ANAGRAFICA CLIENTE",
            {
                {"Cognome e nome:", {txtCognome, " ", txtNome}},
                {"Data di nascita:", {txtDataNasc}},
                {"Comune di nascita:", {txtComuneNasc, " ", txtProvNasc}},
                {"Codice Destinatario:", {txtCodiceDest}},
                {"Telefono preferenziale:", {txtRecapito}},
                {"Indirizzo di residenza:", {txtIndirizzoRes}},
                {"Comune di residenza:", {txtComuneRes, " ", txtProvRes}},
                {"Denominazione Ditta:", {txtDitta}},
                {"Tel. casa:", {txtTelCasa}},
                {"Tel. ufficio:", {txtTelUff}},
                {"Tel. cellulare:", {txtTelCel}},
                {"Indirizzo PEC:", {txtPec}},
                {"E-mail:", {txtEmail}},
                {"Codice fiscale:", {txtCodFisc}},
                {"Partita IVA:", {txtPartitaIva}},
                {"Carta di credito:", {"N. ", txtCarta, "  -  Scadenza: ", txtScadeCarta}},
                {"IBAN:", {txtIban}},
                {"Tipo veicolo:", {txtVeicolo}},
                {"Marca e modello:", {txtMarca}},
                {"Targa:", {txtTarga}},
                {"Data immatricolazione:", {txtImmatricolazione, "  -  Telaio: ", txtColore}},
                {"Alimentazione:", {txtAlimentazione}},
                {"Questioni in sospeso:", {txtQuestioni}},
                {"Note:", {txtNote}},
            },
            "Cliente.pdf");
  // Last step: the help page pairs the customer title with the customer text from GuidaRegistri.
  setGuida(GuidaRegistri::kTitoloClienti, GuidaRegistri::Clienti());
}


// Each check handler passes the field's current text as it stands, with this form as first
// argument; nothing is trimmed or validated here.
void TfrmClienti::btnCodFiscClick() { ControllaCodiceFiscale(this, txtCodFisc->text()); }
void TfrmClienti::btnPartitaIvaClick() { ControllaPartitaIva(this, txtPartitaIva->text()); }
void TfrmClienti::btnCartaClick() { ControllaCarta(this, txtCarta->text()); }
void TfrmClienti::btnIbanClick() { ControllaIban(this, txtIban->text()); }

// Both searches opened from this editor carry the tag "clienti": TfrmTrovaClienti for Trova and
// TfrmTrovaFlotta for the vehicle import; TfrmFlotta opens the same two dialogs with "flotta".
void TfrmClienti::cmdTrovaClick() { OpenWithTag<TfrmTrovaClienti>(this, "clienti"); }
void TfrmClienti::impAutomezzoClick() { OpenWithTag<TfrmTrovaFlotta>(this, "clienti"); }
// Attachments use the same "clienti" tag as the searches above.
void TfrmClienti::cmdFileClick() { AllegaFile(this, "clienti"); }
// The follow-up list and the export dialog are opened by type alone, with no tag.
void TfrmClienti::cmdRicontattaClick() { apriDialogo<TfrmRicontatta>(); }
void TfrmClienti::cmdEsportaClick() { apriDialogo<TfrmExpClienti>(); }
