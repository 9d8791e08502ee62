/*
 * Describes the spreadsheet export of the stored tyre quotes as one ExportConfig. Each quote
 * becomes a row, with issuer, customer, payment, amounts, notes and the pending field as columns.
 * The amount columns are built by the importo helper so they are right-aligned in the sheet. The
 * other columns use the plain braced form.
 */
#include "tyres/TfrmExpRicevutePne.h"

#include "common/PreventivoPneRecord.h"
#include "tyres/GuidaPneumatici.h"

namespace {
using P = PreventivoPneCampi;
constexpr bool Modificabile = true;
// Named so the amount rows read clearly. Because SoloLettura is false, the taxable total and the
// VAT rate columns stay read-only, while the other amount columns are editable.
constexpr bool SoloLettura = false;

ExportConfig Configurazione() {
  // One heading shared by the company and customer city columns.
  const QString citta = QString::fromUtf8("Città");
  const auto importo = [](const char *name, const char *header, P::Campo field, int gridWidth, int sheetWidth,
                           bool editable) {
    // Differs from the braced columns in giving the editable flag explicitly and XlsAlign::Right.
    // RowFormat{field} shows the single field as stored.
    return ExportColumn{name, header, RowFormat{field}, gridWidth, sheetWidth, editable, {}, XlsAlign::Right};
  };
  // Grid and sheet widths can differ either way: CAP is 100 in the grid and 70 in the sheet, Prov.
  // is 50 and 80. The "In sospeso" column shows Saldata as stored, the same field the pending
  // quotes list selects on.
  return {" Esporta archivio preventivi per pneumatici in Microsoft Excel",
          ArchiveType::Of<TPreventivoPne>(ArchivioPreventiviPne),
          "Preventivi_Pneumatici.xls",
          "Riepilogo preventivi pneumatici",
          {
              {"colNumFatt", "Preventivo n.", {P::NumFatt}, 160, 180},
              {"colData", "Data emissione", {P::Data}, 120, 120},
              {"colDitta", "Ditta emittente", {P::Ditta}, 250, 250},
              {"colCittaDitta", citta, {P::CittaDitta}, 250, 250},
              {"colIvaDitta", "Partita IVA", {P::IvaDitta}, 150, 150},
              {"colCodFiscDitta", "Codice fiscale", {P::CodFiscDitta}, 150, 150},
              {"colCliente", "Cliente", {P::Cliente}, 250, 250},
              {"colViaCliente", "Via e numero civico", {P::ViaCliente}, 250, 250},
              {"colCapCliente", "CAP", {P::CapCliente}, 100, 70},
              {"colCittaCliente", citta, {P::CittaCliente}, 250, 250},
              {"colProvCliente", "Prov.", {P::ProvCliente}, 50, 80},
              {"colIvaCliente", "Partita IVA cliente", {P::IvaCliente}, 150, 150},
              {"colCodFiscCliente", "Codice fiscale cliente", {P::CodFiscCliente}, 150, 150},
              {"colRiferimenti", "Riferimenti", {P::Riferimenti}, 250, 250},
              {"colPagamento", "Pagamento", {P::Pagamento}, 250, 250},
              {"colBanca", "Banca d'appoggio", {P::Banca}, 250, 250},
              {"colIban", "IBAN", {P::Iban}, 250, 250},
              importo("colTotImponibile", "Totale imponibile", P::TotImponibile, 150, 150, SoloLettura),
              importo("colPercIva", "% IVA", P::PercIva, 100, 100, SoloLettura),
              importo("colTotImposta", "Totale imposta", P::TotImposta, 150, 150, Modificabile),
              importo("colTotIva", "Totale IVA inclusa", P::TotIva, 150, 150, Modificabile),
              importo("colTotEsente", "Totale esente", P::TotEsente, 150, 150, Modificabile),
              importo("colTotFattura", "TOTALE PREVENTIVO", P::TotFattura, 150, 200, Modificabile),
              {"colNote", "Note", {P::Note}, 350, 350, Modificabile},
              {"colSaldata", "In sospeso", {P::Saldata}, 100, 100, Modificabile},
          },
          GuidaPneumatici::kTitoloEsportaPreventivi,
          GuidaPneumatici::EsportaPreventivi()};
}
}  // namespace

TfrmExpRicevutePne::TfrmExpRicevutePne(QWidget *owner) : ExportDialog(Configurazione(), owner) {}
