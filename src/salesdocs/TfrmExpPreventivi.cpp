/*
 * Two export configurations over the same TDocumentoVendita record type, one for each archive.
 * Colonne() builds each column list: the eight shared customer columns first, then the family's
 * own, so both exports come out with 8 + 17 = 25 columns. Each column names its widget, heading,
 * the record fields it reads (Joined puts two fields in one cell), two widths and, optionally, an
 * editable flag. The two constructors only pass their configuration to ExportDialog.
 */
#include "salesdocs/TfrmExpPreventivi.h"

#include "common/DocumentoVenditaRecord.h"
#include "engines/CallerTags.h"
#include "salesdocs/GuidaPreventivi.h"

namespace {
using D = DocumentoVenditaFields;
// Names the editable flag so the tables read as words; columns that omit it leave the flag at its
// default.
constexpr bool Modificabile = true;

// The number, date and customer columns that open both exports, then the family's own.
std::vector<ExportColumn> Colonne(const char *numero, std::initializer_list<ExportColumn> proprie) {
  // Cliente shows Cognome with Nome and Comune di residenza shows ComuneRes with ProvRes, each in
  // one cell; of these eight, only the joined Comune column is editable.
  std::vector<ExportColumn> colonne = {
      {"colNumero", numero, {D::Numero}, 150, 180},
      {"colData", "Data emissione", {D::Data}, 150, 180},
      {"colCliente", "Cliente", Joined(D::Cognome, D::Nome), 250, 250},
      {"colDitta", "Denominazione Ditta", {D::Ditta}, 250, 250},
      {"colRecapito", "Telefono preferenziale", {D::Recapito}, 200, 200},
      {"colIndirizzoRes", "Via/Piazza e numero civico", {D::IndirizzoRes}, 250, 280},
      {"colComuneRes", "Comune di residenza", Joined(D::ComuneRes, D::ProvRes), 250, 280, Modificabile},
      {"colCodFisc", "Codice fiscale", {D::CodFisc}, 150, 200},
  };
  // The own columns are appended after the eight, so the shared columns always lead.
  colonne.insert(colonne.end(), proprie);
  return colonne;
}

// The heading with an accented letter is built with fromUtf8; colOrari passes false explicitly
// only because its extra text argument comes after the flag.
ExportConfig Preventivi() {
  return {" Esporta archivio preventivi di vendita in Microsoft Excel",
          ArchiveType::Of<TDocumentoVendita>(ArchivioPreventivi),
          "Preventivi.xls",
          "Riepilogo Preventivi",
          Colonne("Preventivo n.",
                  {
                      {"colOggetto", "Oggetto del preventivo", {D::Oggetto}, 350, 400},
                      {"colNote", "Note", {D::Note}, 350, 350, Modificabile},
                      {"colTermine", "Termine di consegna concordato", {D::Termine}, 250, 250},
                      {"colLuogo", "Luogo di consegna", {D::Luogo}, 250, 280},
                      {"colPagamento", QString::fromUtf8("Modalità di pagamento"), {D::Pagamento}, 250, 250},
                      {"colPrezzo", "Prezzo totale", {D::Prezzo}, 150, 180},
                      {"colAcconto", "Acconto", {D::Acconto}, 150, 180, Modificabile},
                      {"colSaldo", "Saldo", {D::Saldo}, 150, 180},
                      {"colVettore", "Vettore", {D::Vettore}, 250, 250, Modificabile},
                      {"colGaranzie", "Garanzie", {D::Garanzie}, 250, 250, Modificabile},
                      {"colEsclusi", "Servizi esclusi", {D::Esclusi}, 300, 300, Modificabile},
                      {"colTrasporto", "Trasporto", {D::Trasporto}, 250, 250},
                      {"colAssistenza", "Assistenza", {D::Assistenza}, 250, 250, Modificabile},
                      {"colOrari", "Orari apertura", {D::Orari}, 250, 300, false, "Orari di apertura"},
                      {"colMontaggio", "Montaggio", {D::Montaggio}, 250, 250, Modificabile},
                      {"colPersona", "Persona di contatto", {D::Persona}, 250, 250},
                      {"colScadenza", "Scadenza preventivo", {D::Scadenza}, 200, 250, Modificabile},
                  }),
          GuidaPreventivi::kTitoloEsporta,
          GuidaPreventivi::Esporta()};
}

// The transport documents' ten own fields stand in the quote's slots. The 30-line
// transport documents export to the same DDT.xls: each export replaces the other's file.
ExportConfig DDT() {
  // Seven of its own column names (colNote, colLuogo, colPagamento, colPrezzo, colAcconto,
  // colSaldo, colVettore) match the quote's and read the same fields. The other ten are transport
  // columns, and the help page is EsportaDDT.
  return {" Esporta archivio DDT in Microsoft Excel",
          ArchiveType::Of<TDocumentoVendita>(ArchivioDDT),
          "DDT.xls",
          "Riepilogo DDT",
          Colonne("DDT n.",
                  {
                      {"colAspetto", "Aspetto esteriore dei beni", {D::Aspetto}, 350, 400},
                      {"colNote", "Note", {D::Note}, 350, 350, Modificabile},
                      {"colColli", "Numero colli", {D::Colli}, 200, 250},
                      {"colLuogo", "Luogo di destinazione", {D::Luogo}, 250, 280},
                      {"colPagamento", QString::fromUtf8("Modalità di pagamento"), {D::Pagamento}, 250, 250},
                      {"colPrezzo", "Prezzo totale", {D::Prezzo}, 150, 180},
                      {"colAcconto", "Acconto", {D::Acconto}, 150, 180, Modificabile},
                      {"colSaldo", "Saldo", {D::Saldo}, 150, 180},
                      {"colVettore", "Vettore", {D::Vettore}, 250, 250, Modificabile},
                      {"colCausale", "Causale del trasporto", {D::Causale}, 250, 250, Modificabile},
                      {"colRiferimenti", "Riferimenti", {D::Riferimenti}, 300, 300, Modificabile},
                      {"colPeso", "Peso dei beni", {D::Peso}, 250, 250},
                      {"colPorto", "Porto", {D::Porto}, 180, 250, Modificabile},
                      {"colCura", "Trasporto a cura di", {D::Cura}, 250, 300},
                      {"colBordo", "Persone a bordo", {D::Bordo}, 250, 250, Modificabile},
                      {"colInizio", "Data e ora inizio trasporto", {D::Inizio}, 250, 250},
                      {"colConsegna", "Data e ora consegna merce", {D::Consegna}, 250, 250, Modificabile},
                  }),
          GuidaPreventivi::kTitoloEsportaDDT,
          GuidaPreventivi::EsportaDDT()};
}
}  // namespace

// Each dialog builds its configuration anew at construction; ExportDialog does the rest.
TfrmExpPreventivi::TfrmExpPreventivi(QWidget *owner) : ExportDialog(Preventivi(), owner) {}

TfrmExpDDT::TfrmExpDDT(QWidget *owner) : ExportDialog(DDT(), owner) {}
