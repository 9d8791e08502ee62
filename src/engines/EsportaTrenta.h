#pragma once
// The spreadsheet export of the thirty-line documents: one grid row per stored document,
// the 25 columns of the shared header, the totals and the rate (right-aligned in the file),
// the note and the flag; the last six columns editable. The file's headings and widths
// differ from the grid's in a few places, and the family names its number, its total and
// its flag.
#include "common/DocumentoTrentaRecord.h"
#include "lists/ExportDialog.h"

struct TestiEsportaTrenta {
  QString caption, file, foglio;
  QString numero;              // "DDT n."
  QString totaleGriglia;       // the total's heading in the grid
  QString totaleFile;          // and in the file
  QString saldata;             // "Consegnato"
  QString titoloGuida, guida;  // the help page
};

template <typename Campi>
ExportConfig EsportaTrenta(const ArchiveType &archivio, const TestiEsportaTrenta &testi) {
  constexpr bool Modificabile = true;
  const QString citta = QString::fromUtf8("Città");
  const auto importo = [](const char *name, const char *header, int field, int width, bool editable) {
    return ExportColumn{name, header, RowFormat{typename Campi::Coda(field)}, width, width, editable, {},
                        XlsAlign::Right};
  };
  using T = TestataTrenta;
  return {testi.caption,
          archivio,
          testi.file,
          testi.foglio,
          {
              {"colNumFatt", testi.numero, {T::NumFatt}, 160, 160},
              {"colData", "Data emissione", {T::Data}, 120, 120},
              {"colDitta", "Ditta emittente", {T::Ditta}, 250, 250},
              {"colCittaDitta", citta, {T::CittaDitta}, 250, 250},
              {"colIvaDitta", "Partita IVA", {T::IvaDitta}, 150, 150},
              {"colCodFiscDitta", "Codice fiscale", {T::CodFiscDitta}, 150, 150},
              {"colCliente", "Cognome e nome Cliente", {T::Cliente}, 250, 250, false,
               "Cognome e nome o ragione sociale Cliente"},
              {"colViaCliente", "Via e numero civico", {T::ViaCliente}, 250, 250},
              {"colCapCliente", "CAP", {T::CapCliente}, 100, 70},
              {"colCittaCliente", citta, {T::CittaCliente}, 250, 250},
              {"colProvCliente", "Prov.", {T::ProvCliente}, 50, 50},
              {"colIvaCliente", "Partita IVA Cliente", {T::IvaCliente}, 150, 150},
              {"colCodFiscCliente", "Codice fiscale Cliente", {T::CodFiscCliente}, 150, 150},
              {"colRiferimenti", "Riferimenti", {T::Riferimenti}, 250, 250},
              {"colPagamento", "Pagamento", {T::Pagamento}, 250, 250},
              {"colBanca", "Banca d'appoggio", {T::Banca}, 250, 250},
              {"colIban", "IBAN", {T::Iban}, 250, 250},
              importo("colTotImponibile", "Totale imponibile", Campi::TotImponibile, 150, false),
              importo("colPercIva", "% IVA", Campi::PercIva, 100, false),
              importo("colTotImposta", "Totale imposta", Campi::TotImposta, 150, Modificabile),
              importo("colTotIva", "Totale IVA inclusa", Campi::TotIva, 150, Modificabile),
              importo("colTotEsente", "Totale esente", Campi::TotEsente, 150, Modificabile),
              {"colTotFattura", testi.totaleFile, {Campi::TotFattura}, 150, 150, Modificabile, testi.totaleGriglia,
               XlsAlign::Right},
              {"colNote", "Note", {Campi::Note}, 350, 350, Modificabile},
              {"colSaldata", testi.saldata, {Campi::Saldata}, 100, 100, Modificabile},
          },
          testi.titoloGuida,
          testi.guida};
}
