/*
 * Builds the fleet card editor on RegistryEditor and binds it to the vehicle archive. It follows
 * the same order as the customer editor: sections, field table, the calls that use the filled
 * member pointers, commands, field buttons, printed card and help. Three fields are combos fed by
 * fixed lists defined here, and the fuel-economy field is rewritten on leaving it. The for-sale
 * checkbox is the flag that TfrmDisponibili lists. The handlers open the searches, attachments,
 * that list and the export, with the tag "flotta" where one is taken.
 */
#include "registries/TfrmFlotta.h"

#include "common/AutomezzoRecord.h"
#include "common/Text.h"
#include "dialogs/CheckDialogs.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/RegistryExports.h"
#include "registries/RegistryHelpTexts.h"
#include "registries/TfrmDisponibili.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"

namespace {
using A = AutomezzoFields;
// Aliases cover the options used repeatedly; the digits-only KeyFilter::Cifre appears only once,
// on Km al litro, so it is written in full there.
constexpr KeyFilter Libero = KeyFilter::Free, Vietati = KeyFilter::Vietati;
constexpr CaseRule Nessuna = CaseRule::None, Codice = CaseRule::MaiuscoloCodice;
constexpr CaseTiming Digitando = CaseTiming::AfterTypedChange, AlRilascio = CaseTiming::AfterKeyRelease;

// Fixed choice lists for the three ComboEdit fields of the header: vehicle type, fuel and
// condition; each is passed as the last item of its field row.
const QStringList kTipiVeicolo = {"Autobus", "Autocarro", "Autovettura", "Camper", "Ciclomotore",
                                  "Furgoncino", "Furgone", "Imbarcazione", "Mezzo agricolo",
                                  "Motocarro", "Motociclo", "Motoscafo", "Natante", "Rimorchio",
                                  "Roulotte", "Scooter", "Trattore", "Veicolo edile", "Yacht"};
const QStringList kAlimentazioni = {"Benzina", "Diesel", QString::fromUtf8("Elettricità"), "GPL", "Ibrida", "Metano"};
const QStringList kStati = {"Ottimo", "Buono", "Discreto", "Utilizzabile", "Precario", "Da rottamare"};

// Km al litro takes digits only: anything else found on leaving the field becomes "0".
QString SoloCifreOZero(const QString &text) { return SoloCifre(text) ? text : QStringLiteral("0"); }
}  // namespace

// Binds the editor to TAutomezzo records of ArchivioFlotta, the same archive and record type that
// the for-sale list in TfrmDisponibili reads.
TfrmFlotta::TfrmFlotta(QWidget *owner) : RegistryEditor(ArchiveType::Of<TAutomezzo>(ArchivioFlotta), owner) {
  setCaption(" Velmora - Parco Automezzi");

  // The vehicle section holds nine rows, y 26 to 394 in steps of 46, which is why it is 428 tall;
  // the owner and notes sections hold one row each.
  QFrame *veicolo = addSezione("shpVeicolo", {10, 8, 805, 428});
  QFrame *proprietario = addSezione("shpProprietario", {10, 442, 805, 60});
  QFrame *note = addSezione("shpNote", {10, 508, 805, 60});

  // Rows follow the customer editor's layout. Km al litro adds two items: an empty choice list and
  // SoloCifreOZero, the function applied on leaving, so "12" stays while "12,5" becomes "0". The
  // following-field names loop from txtVeicolo to txtNote and back, and the for-sale checkbox
  // names none.
  setCampi({
      {A::Veicolo, &txtVeicolo, "txtVeicolo", "Tipo veicolo:", veicolo, {10, 26, 250}, Libero, Nessuna, Digitando,
       false, "txtMarca", kTipiVeicolo},
      {A::Marca, &txtMarca, "txtMarca", "Marca:", veicolo, {270, 26, 260}, Vietati, Nessuna, Digitando, false,
       "txtModello"},
      {A::Modello, &txtModello, "txtModello", "Modello:", veicolo, {540, 26, 255}, Vietati, Nessuna, Digitando,
       false, "txtColore"},
      {A::Colore, &txtColore, "txtColore", "Colore:", veicolo, {10, 72, 250}, Libero, Nessuna, Digitando, false,
       "txtAlimentazione"},
      {A::Alimentazione, &txtAlimentazione, "txtAlimentazione", "Alimentazione:", veicolo, {270, 72, 260}, Libero,
       Nessuna, Digitando, false, "txtTarga", kAlimentazioni},
      {A::Targa, &txtTarga, "txtTarga", "Targa:", veicolo, {540, 72, 255}, Vietati, Codice, Digitando, false,
       "txtImpianti"},
      {A::Impianti, &txtImpianti, "txtImpianti", "Impianti e accessori:", veicolo, {10, 118, 380}, Libero, Nessuna,
       Digitando, false, "txtTelaio"},
      {A::Telaio, &txtTelaio, "txtTelaio", "Telaio:", veicolo, {400, 118, 215}, Vietati, Nessuna, Digitando, false,
       "txtImmatricolazione"},
      {A::Immatricolazione, &txtImmatricolazione, "txtImmatricolazione", "Data immatricolazione:", veicolo,
       {625, 118, 170}, Libero, Nessuna, Digitando, false, "txtCilindrata"},
      {A::Cilindrata, &txtCilindrata, "txtCilindrata", "Cilindrata:", veicolo, {10, 164, 120}, Libero, Nessuna,
       Digitando, false, "txtCavalli"},
      {A::Cavalli, &txtCavalli, "txtCavalli", "Cavalli fiscali / kW:", veicolo, {140, 164, 130}, Libero, Nessuna,
       Digitando, false, "txtDataAcq"},
      {A::DataAcq, &txtDataAcq, "txtDataAcq", "Data acquisto:", veicolo, {280, 164, 250}, Libero, Nessuna,
       Digitando, false, "txtPrezzoAcq"},
      {A::PrezzoAcq, &txtPrezzoAcq, "txtPrezzoAcq", "Prezzo acquisto:", veicolo, {540, 164, 255}, Libero, Nessuna,
       Digitando, false, "txtTelepass"},
      {A::Telepass, &txtTelepass, "txtTelepass", "Apparato Telepass:", veicolo, {10, 210, 250}, Libero, Nessuna,
       Digitando, false, "txtPosti"},
      {A::Posti, &txtPosti, "txtPosti", "Numero posti:", veicolo, {270, 210, 260}, Libero, Nessuna, Digitando, false,
       "txtPeso"},
      {A::Peso, &txtPeso, "txtPeso", "Peso massimo (in t):", veicolo, {540, 210, 255}, Libero, Nessuna, Digitando,
       false, "txtViacard"},
      {A::Viacard, &txtViacard, "txtViacard", "Tessera Viacard:", veicolo, {10, 256, 250}, Libero, Nessuna,
       Digitando, false, "txtLitro"},
      {A::Litro, &txtLitro, "txtLitro", "Km al litro:", veicolo, {270, 256, 260}, KeyFilter::Cifre, Nessuna,
       Digitando, false, "txtUso", {}, SoloCifreOZero},
      {A::Uso, &txtUso, "txtUso", "Destinazione ed uso:", veicolo, {540, 256, 255}, Libero, Nessuna, Digitando,
       false, "txtPneumatici"},
      {A::Pneumatici, &txtPneumatici, "txtPneumatici", "Pneumatici:", veicolo, {10, 302, 380}, Libero, Nessuna,
       Digitando, false, "txtAssi"},
      {A::Assi, &txtAssi, "txtAssi", "Numero assi:", veicolo, {400, 302, 215}, Libero, Nessuna, Digitando, false,
       "txtAmbientale"},
      {A::Ambientale, &txtAmbientale, "txtAmbientale", "Compatibilità ambientale:", veicolo, {625, 302, 170},
       Libero, Nessuna, Digitando, false, "txtOfficina"},
      {A::Officina, &txtOfficina, "txtOfficina", "Estremi Libretto di circolazione e Certificato di proprietà:",
       veicolo, {10, 348, 520}, Libero, Nessuna, Digitando, false, "txtCompagnia"},
      {A::Compagnia, &txtCompagnia, "txtCompagnia", "Compagnia assicurazione:", veicolo, {540, 348, 255}, Libero,
       Nessuna, Digitando, false, "txtIncidenti"},
      {A::Incidenti, &txtIncidenti, "txtIncidenti", "Incidenti subiti:", veicolo, {10, 394, 520}, Libero, Nessuna,
       Digitando, false, "txtStato"},
      {A::Stato, &txtStato, "txtStato", "Stato veicolo:", veicolo, {540, 394, 255}, Libero, Nessuna, Digitando,
       false, "txtConducente", kStati},
      {A::Conducente, &txtConducente, "txtConducente", "Proprietario o responsabile:", proprietario, {10, 26, 300},
       Libero, Nessuna, Digitando, false, "txtCodFisc"},
      {A::CodFisc, &txtCodFisc, "txtCodFisc", "Codice fiscale:", proprietario, {355, 26, 200}, Libero, Codice,
       AlRilascio, false, "txtRecapito"},
      {A::Recapito, &txtRecapito, "txtRecapito", "Telefono preferenziale:", proprietario, {600, 26, 195}, Libero,
       Nessuna, Digitando, false, "txtNote"},
      {A::Note, &txtNote, "txtNote", "Note:", note, {10, 26, 560}, Libero, Nessuna, Digitando, false, "txtVeicolo"},
      {A::Disponibile, &chkDisponibile, "chkDisponibile", "Veicolo in vendita", note, {590, 26, 205}},
  });
  // This must follow setCampi, which fills chkDisponibile and the other pointers used from here
  // on.
  setAllegati(A::File01);
  // The checkbox is bound to A::Disponibile, the field TfrmDisponibili uses to pick the vehicles
  // it lists.
  setHint(chkDisponibile,
          QString::fromUtf8("Spunta questa casella per annotare che il veicolo è stato messo in vendita."));

  // Four fields are required: type, make, model and plate; each is paired with its own message.
  setObbligatori({
      {txtVeicolo, QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo.")},
      {txtMarca, QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la marca del veicolo.")},
      {txtModello,
       QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il modello del veicolo.")},
      {txtTarga, QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la targa del veicolo.")},
  });

  // The command set matches the customer editor's, with cmdDisponibili opening the for-sale list
  // in place of the follow-up list.
  addComandi({
      comune(Comune::Nuovo),
      comune(Comune::Duplica),
      {&cmdAllega, "cmdAllega", "Allega file", kHintAllega, [this] { cmdAllegaClick(); }},
      comune(Comune::Salva),
      {&cmdTrova, "cmdTrova", "Trova", kHintTrova, [this] { cmdTrovaClick(); }},
      {&cmdAnteprima, "cmdAnteprima", "Anteprima", kHintAnteprima, [this] { cmdAnteprimaClick(); }},
      comune(Comune::Stampa),
      comune(Comune::PDF),
      {&cmdDisponibili, "cmdDisponibili", "In vendita", "Visualizza il riepilogo dei veicoli in vendita.",
       [this] { cmdDisponibiliClick(); }},
      {&cmdEsporta, "cmdEsporta", "Esporta archivio", kHintEsporta, [this] { cmdEsportaClick(); }},
      comune(Comune::Guida),
      comune(Comune::Esci),
  });

  // impAutomezzo here sits on txtConducente and opens the customer search. This is the reverse of
  // the customer editor's button of the same name, which opens the fleet search from txtTarga.
  addPulsantiCampo({
      {&impAutomezzo, "impAutomezzo", txtConducente, QString::fromUtf8("↓"),
       "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti.",
       [this] { impAutomezzoClick(); }},
      {&btnCodFisc, "btnCodFisc", txtCodFisc, QString::fromUtf8("✓"), "Controlla il codice fiscale.",
       [this] { btnCodFiscClick(); }},
  });

  // Parts join in order, so the Data acquisto row prints the date, "  -  Prezzo: " and then the
  // price. Peso, Uso, Assi, Officina and the for-sale flag are on the form but not printed.
  setScheda("SCHEDA AUTOMEZZO",
            {
                {"Tipo veicolo:", {txtVeicolo}},
                {"Marca e modello:", {txtMarca, " ", txtModello}},
                {"Colore:", {txtColore}},
                {"Alimentazione:", {txtAlimentazione}},
                {"Targa:", {txtTarga}},
                {"Impianti e accessori:", {txtImpianti}},
                {"Telaio:", {txtTelaio}},
                {"Data immatricolazione:", {txtImmatricolazione}},
                {"Cilindrata:", {txtCilindrata}},
                {"Cavalli fiscali / kW:", {txtCavalli}},
                {"Data acquisto:", {txtDataAcq, "  -  Prezzo: ", txtPrezzoAcq}},
                {"Apparato Telepass:", {txtTelepass}},
                {"Numero posti:", {txtPosti}},
                {"Tessera Viacard:", {txtViacard}},
                {"Km al litro:", {txtLitro}},
                {"Pneumatici:", {txtPneumatici}},
                {"Compatibilità ambientale:", {txtAmbientale}},
                {"Compagnia assicurazione:", {txtCompagnia}},
                {"Incidenti subiti:", {txtIncidenti}},
                {"Stato veicolo:", {txtStato}},
                {"Proprietario o responsabile:", {txtConducente}},
                {"Codice fiscale:", {txtCodFisc}},
                {"Telefono preferenziale:", {txtRecapito}},
                {"Note:", {txtNote}},
            },
            "Automezzo.pdf");
  // The help title and text come from GuidaRegistri's fleet entries.
  setGuida(GuidaRegistri::kTitoloFlotta, GuidaRegistri::Flotta());
}


// Only the tax code has a check button here; its text is passed as it stands.
void TfrmFlotta::btnCodFiscClick() { ControllaCodiceFiscale(this, txtCodFisc->text()); }

// Both searches opened here carry the tag "flotta": TfrmTrovaFlotta for Trova and TfrmTrovaClienti
// for the owner import.
void TfrmFlotta::cmdTrovaClick() { OpenWithTag<TfrmTrovaFlotta>(this, "flotta"); }
void TfrmFlotta::impAutomezzoClick() { OpenWithTag<TfrmTrovaClienti>(this, "flotta"); }
// Attachments use the same "flotta" tag.
void TfrmFlotta::cmdAllegaClick() { AllegaFile(this, "flotta"); }
// Opens the list built from cards whose Disponibile flag is set.
void TfrmFlotta::cmdDisponibiliClick() { apriDialogo<TfrmDisponibili>(); }
// The export dialog is opened by type alone, with no tag.
void TfrmFlotta::cmdEsportaClick() { apriDialogo<TfrmExpFlotta>(); }
