/*
 * Builds the column tables of the customer, supplier and vehicle spreadsheet exports and gives
 * each one to the shared export dialog. Each of the three local functions returns an ExportConfig
 * by value. Its arguments come in this order: a caption, the archive bound to its record type, the
 * .xls file name, a second title, the column rows, and the help title and text from GuidaRegistri.
 * Each dialog constructor calls its function while constructing its ExportDialog base. So every
 * dialog gets a freshly built table, and this file keeps no state of its own.
 */
#include "registries/RegistryExports.h"

#include "common/AutomezzoRecord.h"
#include "common/ClienteRecord.h"
#include "common/FornitoreRecord.h"
#include "registries/RegistryHelpTexts.h"

namespace {

// A named true for the optional flag that ends some column rows, so the tables read as words
// rather than bare booleans. Rows that leave it out get that member's default.
constexpr bool Modificabile = true;

// Customer columns, listed in the order they appear in the table. The pieces of a row mix
// ClienteFields enumerators with literal texts. For example, colCliente lists Cognome, a single
// space and Nome, and colComuneRes lists ComuneRes, a space and ProvRes. The two numbers follow
// the pieces in every row. colImmatricolazione is the only row in the three tables that carries a
// text after the flag.
ExportConfig Clienti() {
  using C = ClienteFields;
  // Every caption in this file begins with a space. The last two arguments come from
  // RegistryHelpTexts.cpp: Esportazione is called with Archivio::Clienti, which selects the
  // customer phrase of its first paragraph.
  return {" Esporta archivio clienti in Microsoft Excel",
          ArchiveType::Of<TCliente>(ArchivioClienti),
          "Clienti.xls",
          "Riepilogo Clienti",
          {
              {"colCliente", "Cognome e nome cliente", {C::Cognome, " ", C::Nome}, 250, 250},
              {"colDitta", "Denominazione Ditta", {C::Ditta}, 250, 250},
              {"colSesso", "Sesso", {C::Sesso}, 100, 150},
              {"colRecapito", "Telefono preferenziale", {C::Recapito}, 200, 250},
              {"colIndirizzoRes", "Indirizzo di residenza", {C::IndirizzoRes}, 250, 300},
              {"colComuneRes", "Comune di residenza", {C::ComuneRes, " ", C::ProvRes}, 250, 250, Modificabile},
              {"colCap", "CAP", {C::CapRes}, 100, 180},
              {"colTelCasa", "Tel. casa", {C::TelCasa}, 200, 250},
              {"colTelUff", "Tel. ufficio", {C::TelUff}, 200, 250},
              {"colTelCel", "Tel. cellulare", {C::TelCel}, 200, 250},
              {"colPec", "Indirizzo PEC", {C::Pec}, 250, 250},
              {"colEmail", "E-mail", {C::Email}, 250, 250},
              {"colCodFisc", "Codice fiscale", {C::CodFisc}, 150, 250},
              {"colPartitaIva", "Partita IVA", {C::PartitaIva}, 150, 250, Modificabile},
              {"colCarta", "Carta di credito n.", {C::Carta}, 250, 300},
              {"colIban", "IBAN", {C::Iban}, 250, 300, Modificabile},
              {"colVeicolo", "Tipo veicolo", {C::Veicolo}, 250, 250, Modificabile},
              {"colMarca", "Marca e modello", {C::Marca}, 250, 250, Modificabile},
              {"colColore", "Telaio", {C::Telaio}, 250, 250},
              {"colImmatricolazione", "Anno immatricolazione", {C::Immatricolazione}, 200, 200, Modificabile,
               "Data immatricolazione"},
              {"colAlimentazione", "Alimentazione", {C::Alimentazione}, 250, 250},
              {"colTarga", "Targa", {C::Targa}, 150, 200},
              {"colQuestioni", "Questioni in sospeso", {C::Questioni}, 300, 300, Modificabile},
              {"colNote", "Note", {C::Note}, 350, 300, Modificabile},
              {"colCodiceDest", "Codice Destinatario", {C::CodiceDest}, 160, 200, Modificabile},
          },
          GuidaRegistri::kTitoloExpClienti,
          GuidaRegistri::Esportazione(GuidaRegistri::Archivio::Clienti)};
}

// Supplier columns. The table opens with Ditta and Titolare rather than a surname, matching the
// supplier help page, which makes only the company name required. Column names are chosen per
// table (colCapRes here, colCap for customers), so a change to one table does not carry over to
// the others.
ExportConfig Fornitori() {
  using F = FornitoreFields;
  // The help text is built from Archivio::Fornitori, the second branch of Esportazione, so its
  // first paragraph speaks of all the suppliers.
  return {" Esporta archivio fornitori in Microsoft Excel",
          ArchiveType::Of<TFornitore>(ArchivioFornitori),
          "Fornitori.xls",
          "Riepilogo Fornitori",
          {
              {"colDitta", "Denominazione Ditta", {F::Ditta}, 250, 250},
              {"colTitolare", "Titolare o responsabile", {F::Titolare}, 250, 250},
              {"colRecapito", "Recapito preferenziale", {F::Recapito}, 200, 250},
              {"colIndirizzoRes", "Indirizzo", {F::IndirizzoRes}, 250, 300},
              {"colComuneRes", "Città", {F::ComuneRes, " ", F::ProvRes}, 250, 250, Modificabile},
              {"colCapRes", "CAP", {F::CapRes}, 100, 150, Modificabile},
              {"colPagamento", "Modalità di pagamento", {F::Pagamento}, 250, 250},
              {"colTelCasa", "Tel. casa", {F::TelCasa}, 200, 250},
              {"colTelUff", "Tel. ufficio", {F::TelUff}, 200, 250},
              {"colTelCel", "Tel. cellulare", {F::TelCel}, 200, 250},
              {"colFax", "Fax", {F::Fax}, 200, 250},
              {"colEmail", "E-mail", {F::Email}, 250, 250},
              {"colCodFisc", "Codice fiscale", {F::CodFisc}, 150, 250},
              {"colPartitaIva", "Partita IVA", {F::PartitaIva}, 150, 250, Modificabile},
              {"colCarta", "Carta di credito n.", {F::Carta}, 250, 300},
              {"colScadeCarta", "Scadenza", {F::ScadeCarta}, 160, 150, Modificabile},
              {"colIban", "IBAN", {F::Iban}, 250, 300, Modificabile},
              {"colArticoli", "Articoli forniti", {F::Articoli}, 300, 300, Modificabile},
              {"colOfferte", "Offerte e sconti", {F::Offerte}, 300, 300, Modificabile},
              {"colOrdine", "Modalità di ordine merce", {F::Ordine}, 250, 300},
              {"colQuestioni", "Questioni in sospeso", {F::Questioni}, 300, 300, Modificabile},
              {"colNote", "Note", {F::Note}, 350, 300, Modificabile},
          },
          GuidaRegistri::kTitoloExpFornitori,
          GuidaRegistri::Esportazione(GuidaRegistri::Archivio::Fornitori)};
}

// Vehicle columns. colAcquisto shows how fixed texts label the values in a single column. It lists
// "Data: ", DataAcq, "  Prezzo: " and PrezzoAcq. With DataAcq holding D and PrezzoAcq holding P,
// the pieces read "Data: D  Prezzo: P", and the two spaces before Prezzo keep the two parts apart.
// Some fields named on the vehicle help page have no column here.
ExportConfig Flotta() {
  using A = AutomezzoFields;
  // Archivio::Flotta reaches the last branch of Esportazione. That branch is taken by any value
  // other than Clienti and Fornitori.
  return {" Esporta archivio parco automezzi in Microsoft Excel",
          ArchiveType::Of<TAutomezzo>(ArchivioFlotta),
          "Flotta_Automezzi.xls",
          "Flotta Automezzi",
          {
              {"colVeicolo", "Tipo veicolo", {A::Veicolo}, 250, 250},
              {"colMarca", "Marca e modello", {A::Marca, " ", A::Modello}, 250, 250},
              {"colColore", "Colore", {A::Colore}, 250, 250},
              {"colAlimentazione", "Alimentazione", {A::Alimentazione}, 250, 250},
              {"colTarga", "Targa", {A::Targa}, 250, 250},
              {"colImpianti", "Impianti e accessori", {A::Impianti}, 300, 300},
              {"colTelaio", "Telaio", {A::Telaio}, 250, 250},
              {"colImmatricolazione", "Data immatricolazione", {A::Immatricolazione}, 200, 200},
              {"colCilindrata", "Cilindrata", {A::Cilindrata}, 200, 200},
              {"colCavalli", "Cavalli fiscali / kW", {A::Cavalli}, 250, 250},
              {"colAcquisto", "Acquisto", {"Data: ", A::DataAcq, "  Prezzo: ", A::PrezzoAcq}, 250, 250},
              {"colTelepass", "Apparato Telepass", {A::Telepass}, 250, 250},
              {"colPosti", "Numero posti", {A::Posti}, 150, 150},
              {"colViacard", "Tessera Viacard", {A::Viacard}, 250, 250},
              {"colUso", "Destinazione ed uso", {A::Uso}, 250, 250},
              {"colPneumatici", "Pneumatici", {A::Pneumatici}, 250, 250},
              {"colAmbientale", "Compatibilità ambientale", {A::Ambientale}, 200, 200},
              {"colOfficina", "Libretto circolazione e Certificato proprietà", {A::Officina}, 250, 300},
              {"colCompagnia", "Compagnia assicurazione", {A::Compagnia}, 250, 250},
              {"colIncidenti", "Incidenti subiti", {A::Incidenti}, 300, 300},
              {"colStato", "Stato veicolo", {A::Stato}, 250, 250},
              {"colConducente", "Proprietario o responsabile", {A::Conducente}, 250, 250},
              {"colCodFisc", "Codice fiscale", {A::CodFisc}, 200, 200, Modificabile},
              {"colRecapito", "Telefono preferenziale", {A::Recapito}, 250, 250, Modificabile},
              {"colNote", "Note", {A::Note}, 350, 350},
          },
          GuidaRegistri::kTitoloExpFlotta,
          GuidaRegistri::Esportazione(GuidaRegistri::Archivio::Flotta)};
}

}  // namespace

// Builds the customer table anew for each dialog and passes owner on to the ExportDialog base.
TfrmExpClienti::TfrmExpClienti(QWidget *owner) : ExportDialog(Clienti(), owner) {}
// Builds the supplier table anew for each dialog and passes owner on to the ExportDialog base.
TfrmExpFornitori::TfrmExpFornitori(QWidget *owner) : ExportDialog(Fornitori(), owner) {}
// Builds the vehicle table anew for each dialog and passes owner on to the ExportDialog base.
TfrmExpFlotta::TfrmExpFlotta(QWidget *owner) : ExportDialog(Flotta(), owner) {}
