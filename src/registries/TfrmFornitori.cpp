/*
 * Builds the supplier card editor on RegistryEditor and binds it to the supplier archive, using
 * the same constructor order as the customer editor. It differs in its fields and has a single
 * required field and no vehicle import. Its follow-up checkbox also appears on the printed card.
 * After the field table it clears the province combo's onCanFocus hook. The handlers pass field
 * text to the check routines or open dialogs, with the tag "fornitori" where one is taken.
 */
#include "registries/TfrmFornitori.h"

#include "common/FornitoreRecord.h"
#include "common/Province.h"
#include "dialogs/CheckDialogs.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/RegistryExports.h"
#include "registries/RegistryHelpTexts.h"
#include "registries/TfrmRicontattaFor.h"
#include "registries/TfrmTrovaFornitori.h"

namespace {
using F = FornitoreFields;
// There is no Vietati alias here: every text field of the supplier card uses either the free or
// the digits-only filter.
constexpr KeyFilter Libero = KeyFilter::Free, Cifre = KeyFilter::Cifre;
constexpr CaseRule Nessuna = CaseRule::None, Codice = CaseRule::MaiuscoloCodice;
constexpr CaseTiming Digitando = CaseTiming::AfterTypedChange, AlRilascio = CaseTiming::AfterKeyRelease;
}  // namespace

// Binds the editor to TFornitore records of ArchivioFornitori; the field constants come from
// FornitoreFields, aliased as F.
TfrmFornitori::TfrmFornitori(QWidget *owner)
    : RegistryEditor(ArchiveType::Of<TFornitore>(ArchivioFornitori), owner) {
  setCaption(" Velmora - Anagrafica Fornitori");

  // The five sections use the same geometry as the customer editor: each is 805 wide, with rows
  // inside at y 26, 72 and 118.
  QFrame *ditta = addSezione("shpDitta", {10, 8, 805, 152});
  QFrame *recapiti = addSezione("shpRecapiti", {10, 166, 805, 106});
  QFrame *fiscale = addSezione("shpFiscale", {10, 280, 805, 106});
  QFrame *fornitura = addSezione("shpFornitura", {10, 394, 805, 106});
  QFrame *questioni = addSezione("shpQuestioni", {10, 508, 805, 106});

  // Rows use the same layout as the customer table. Province, tax code and IBAN apply the code
  // case rule at key release rather than while typing. The following-field names loop from
  // txtDitta to txtNote and back, and the checkbox names none.
  setCampi({
      {F::Ditta, &txtDitta, "txtDitta", "Denominazione Ditta:", ditta, {10, 26, 300}, Libero, Nessuna, Digitando,
       false, "txtTitolare"},
      {F::Titolare, &txtTitolare, "txtTitolare", "Titolare o responsabile:", ditta, {320, 26, 475}, Libero, Nessuna,
       Digitando, false, "txtRecapito"},
      {F::Recapito, &txtRecapito, "txtRecapito", "Recapito preferenziale:", ditta, {10, 72, 250}, Libero, Nessuna,
       Digitando, false, "txtIndirizzoRes"},
      {F::IndirizzoRes, &txtIndirizzoRes, "txtIndirizzoRes", "Via / Piazza e numero civico:", ditta,
       {270, 72, 435}, Libero, Nessuna, Digitando, false, "txtProvRes"},
      {F::ProvRes, &txtProvRes, "txtProvRes", "Prov.", ditta, {715, 72, 80}, Libero, Codice, AlRilascio, true,
       "txtComuneRes", SigleProvince()},
      {F::ComuneRes, &txtComuneRes, "txtComuneRes", "Città:", ditta, {10, 118, 300}, Libero, Nessuna, Digitando,
       false, "txtCapRes"},
      {F::CapRes, &txtCapRes, "txtCapRes", "CAP:", ditta, {320, 118, 90}, Libero, Nessuna, Digitando, false,
       "txtPagamento"},
      {F::Pagamento, &txtPagamento, "txtPagamento", "Modalità di pagamento:", ditta, {420, 118, 375}, Libero,
       Nessuna, Digitando, false, "txtTelCasa"},
      {F::TelCasa, &txtTelCasa, "txtTelCasa", "Tel. casa:", recapiti, {10, 26, 190}, Libero, Nessuna, Digitando,
       false, "txtTelUff"},
      {F::TelUff, &txtTelUff, "txtTelUff", "Tel. ufficio:", recapiti, {210, 26, 190}, Libero, Nessuna, Digitando,
       false, "txtTelCel"},
      {F::TelCel, &txtTelCel, "txtTelCel", "Tel. cellulare:", recapiti, {410, 26, 190}, Libero, Nessuna, Digitando,
       false, "txtFax"},
      {F::Fax, &txtFax, "txtFax", "Fax:", recapiti, {610, 26, 185}, Libero, Nessuna, Digitando, false, "txtEmail"},
      {F::Email, &txtEmail, "txtEmail", "E-mail:", recapiti, {10, 72, 400}, Libero, CaseRule::TogliSpazi,
       AlRilascio, true, "txtCodFisc"},
      {F::CodFisc, &txtCodFisc, "txtCodFisc", "Codice fiscale:", fiscale, {10, 26, 230}, Libero, Codice, AlRilascio,
       false, "txtCarta"},
      {F::Carta, &txtCarta, "txtCarta", "Carta di credito n.", fiscale, {285, 26, 300}, Cifre, Nessuna, Digitando,
       false, "txtScadeCarta"},
      {F::ScadeCarta, &txtScadeCarta, "txtScadeCarta", "Scadenza:", fiscale, {630, 26, 165}, Libero, Nessuna,
       Digitando, false, "txtPartitaIva"},
      {F::PartitaIva, &txtPartitaIva, "txtPartitaIva", "Partita IVA:", fiscale, {10, 72, 200}, Cifre, Nessuna,
       Digitando, false, "txtIban"},
      {F::Iban, &txtIban, "txtIban", "IBAN:", fiscale, {255, 72, 400}, Libero, Codice, AlRilascio, false,
       "txtArticoli"},
      {F::Articoli, &txtArticoli, "txtArticoli", "Articoli forniti:", fornitura, {10, 26, 390}, Libero, Nessuna,
       Digitando, false, "txtOfferte"},
      {F::Offerte, &txtOfferte, "txtOfferte", "Offerte e sconti:", fornitura, {410, 26, 385}, Libero, Nessuna,
       Digitando, false, "txtOrdine"},
      {F::Ordine, &txtOrdine, "txtOrdine", "Modalità di ordine merce:", fornitura, {10, 72, 785}, Libero, Nessuna,
       Digitando, false, "txtQuestioni"},
      {F::Questioni, &txtQuestioni, "txtQuestioni", "Questioni in sospeso:", questioni, {10, 26, 480}, Libero,
       Nessuna, Digitando, false, "txtNote"},
      {F::Ricontatta, &chkRicontatta, "chkRicontatta", "Da ricontattare", questioni, {510, 26, 250}},
      {F::Note, &txtNote, "txtNote", "Note:", questioni, {10, 72, 785}, Libero, Nessuna, Digitando, false,
       "txtDitta"},
  });
  // This comes after setCampi, as does the line below, because txtProvRes, chkRicontatta and the
  // other pointers are filled there; File01 is the record field passed for attachments.
  setAllegati(F::File01);
  // The province list keeps its selection when the field is entered; only a new card resets it.
  txtProvRes->edit()->onCanFocus = nullptr;
  setHint(chkRicontatta, QString::fromUtf8("Annota che il Fornitore è da ricontattare per questioni in sospeso."));

  // Only the company name is required; the owner, contacts and tax data may all stay empty.
  setObbligatori({
      {txtDitta, QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la denominazione della "
                                   "Ditta fornitrice.")},
  });

  // The command set matches the customer editor's; cmdRicontatta opens the supplier follow-up list
  // TfrmRicontattaFor.
  addComandi({
      comune(Comune::Nuovo),
      comune(Comune::Duplica),
      {&cmdFile, "cmdFile", "Allega file", kHintAllega, [this] { cmdFileClick(); }},
      comune(Comune::Salva),
      {&cmdTrova, "cmdTrova", "Trova", kHintTrova, [this] { cmdTrovaClick(); }},
      {&cmdAnteprima, "cmdAnteprima", "Anteprima", kHintAnteprima, [this] { cmdAnteprimaClick(); }},
      comune(Comune::Stampa),
      comune(Comune::PDF),
      {&cmdRicontatta, "cmdRicontatta", "Da ricontattare", "Visualizza l'elenco dei Fornitori da ricontattare.",
       [this] { cmdRicontattaClick(); }},
      {&cmdEsporta, "cmdEsporta", "Esporta archivio", kHintEsporta, [this] { cmdEsportaClick(); }},
      comune(Comune::Guida),
      comune(Comune::Esci),
  });

  // These are the same check and e-mail buttons as in the customer editor, without a vehicle
  // import button.
  addPulsantiCampo({
      {&btnEmail, "btnEmail", txtEmail, "@", "Invia una e-mail all'indirizzo indicato.", [this] { btnEmailClick(); }},
      {&btnCodFisc, "btnCodFisc", txtCodFisc, QString::fromUtf8("✓"), "Controlla il codice fiscale.",
       [this] { btnCodFiscClick(); }},
      {&btnCarta, "btnCarta", txtCarta, QString::fromUtf8("✓"), "Controlla il numero di carta di credito.",
       [this] { btnCartaClick(); }},
      {&btnPartitaIva, "btnPartitaIva", txtPartitaIva, QString::fromUtf8("✓"), "Controlla il numero di partita IVA.",
       [this] { btnPartitaIvaClick(); }},
      {&btnIban, "btnIban", txtIban, QString::fromUtf8("✓"), "Controlla l'IBAN.", [this] { btnIbanClick(); }},
  });

  // Every row holds one widget, and all 24 fields of the form appear, including the follow-up
  // checkbox that the customer card leaves out; the PDF is named Fornitore.pdf.
  setScheda("SCHEDA ANAGRAFICA FORNITORE",
            {
                {"Denominazione Ditta:", {txtDitta}},
                {"Titolare o responsabile:", {txtTitolare}},
                {"Recapito preferenziale:", {txtRecapito}},
                {"Indirizzo:", {txtIndirizzoRes}},
                {"Città:", {txtComuneRes}},
                {"Provincia:", {txtProvRes}},
                {"CAP:", {txtCapRes}},
                {"Modalità pagamento:", {txtPagamento}},
                {"Tel. casa:", {txtTelCasa}},
                {"Tel. ufficio:", {txtTelUff}},
                {"Tel. cellulare:", {txtTelCel}},
                {"Fax:", {txtFax}},
                {"E-mail:", {txtEmail}},
                {"Codice fiscale:", {txtCodFisc}},
                {"Partita IVA:", {txtPartitaIva}},
                {"Carta di credito n.", {txtCarta}},
                {"Scadenza carta di credito:", {txtScadeCarta}},
                {"IBAN:", {txtIban}},
                {"Articoli forniti:", {txtArticoli}},
                {"Offerte e sconti:", {txtOfferte}},
                {"Modalità di ordine merce:", {txtOrdine}},
                {"Questioni in sospeso:", {txtQuestioni}},
                {"Da ricontattare:", {chkRicontatta}},
                {"Note:", {txtNote}},
            },
            "Fornitore.pdf");
  // The help title and text come from GuidaRegistri's supplier entries.
  setGuida(GuidaRegistri::kTitoloFornitori, GuidaRegistri::Fornitori());
}


// Each check handler passes the field's current text as it stands; the routines are the same ones
// the customer editor calls.
void TfrmFornitori::btnCodFiscClick() { ControllaCodiceFiscale(this, txtCodFisc->text()); }
void TfrmFornitori::btnPartitaIvaClick() { ControllaPartitaIva(this, txtPartitaIva->text()); }
void TfrmFornitori::btnCartaClick() { ControllaCarta(this, txtCarta->text()); }
void TfrmFornitori::btnIbanClick() { ControllaIban(this, txtIban->text()); }

// The supplier search carries the tag "fornitori".
void TfrmFornitori::cmdTrovaClick() { OpenWithTag<TfrmTrovaFornitori>(this, "fornitori"); }
// Attachments use the same "fornitori" tag.
void TfrmFornitori::cmdFileClick() { AllegaFile(this, "fornitori"); }
// Opens TfrmRicontattaFor, which is a different follow-up list from the customer editor's
// TfrmRicontatta.
void TfrmFornitori::cmdRicontattaClick() { apriDialogo<TfrmRicontattaFor>(); }
// The supplier export dialog is opened by type alone.
void TfrmFornitori::cmdEsportaClick() { apriDialogo<TfrmExpFornitori>(); }
