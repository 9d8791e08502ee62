/*
 * Builds the two find dialogs that import a stored sales quote or a stored transport document into
 * the e-invoice editor. Each dialog is built from one Documento value. Configurazione hands that
 * value to TrovaDocumento and registers a loader under the caller tag "fattureXML". The loader
 * passes the double-clicked record and the Documento's ddt flag to ImportaDocumentoVendita. That
 * function writes directly into the editor form reached through formeFatture().
 */
#include "einvoice/TfrmImportaDocumenti.h"

#include <array>

#include "common/Text.h"
#include "einvoice/FormeFatture.h"
#include "einvoice/TfrmFattureXML.h"
#include "engines/BrowseEditor.h"
#include "salesdocs/TfrmTrovaPreventivi.h"

namespace {
using D = DocumentoVenditaFields;

// What tells the two imports apart; the rest is the find dialog of the 50-line archives.
struct Documento {
  // Archive file name, read as Latin-1 when the archive type is built.
  const char *archivio;
  FamigliaTrova trova;
  // True only for the transport document; it makes the import also copy the document's number and
  // date.
  bool ddt;
};

// The quote filters on txtOggetto over D::Oggetto and uses D::Oggetto again where the DDT uses
// D::Causale.
const Documento kPreventivo = {ArchivioPreventivi,
                               {" Importa dati da un preventivo in archivio", "Preventivo n.",
                                {"txtOggetto", "Oggetto della compravendita:", D::Oggetto}, D::Oggetto,
                                "Riepilogo preventivi di vendita"},
                               false};
// Differs from the quote only in archive, captions, the filter control and field (txtAspetto over
// D::Aspetto), and D::Causale in place of D::Oggetto.
const Documento kDDT = {ArchivioDDT,
                        {" Importa dati da DDT in archivio", "DDT n.",
                         {"txtAspetto", "Aspetto esteriore dei beni:", D::Aspetto}, D::Causale, "Riepilogo DDT"},
                        true};

ListDialogConfig Configurazione(const Documento &d) {
  // The lambda captures the ddt flag by value, so each dialog's loader keeps its own kind after
  // Configurazione returns. The loader's int and string arguments are ignored.
  return TrovaDocumento(d.trova, ArchiveType::Of<TDocumentoVendita>(QString::fromLatin1(d.archivio)),
                        LoaderByTag({{QStringLiteral("fattureXML"),
                                      ForRecord<TDocumentoVendita>([ddt = d.ddt](const TDocumentoVendita &documento,
                                                                                 int, const QString &) {
                                        ImportaDocumentoVendita(documento, ddt);
                                      })}}));
}
}  // namespace

void ImportaDocumentoVendita(const TDocumentoVendita &documento, bool ddt) {
  TfrmFattureXML &editor = *formeFatture().frmFattureXML;
  // Every stored value is trimmed before BrowseEditor::scriviIn writes it into the control.
  const auto scrivi = [&](QWidget *control, D::Campo campo) {
    BrowseEditor::scriviIn(control, Trim(documento.LeggiCampo(campo)));
  };
  // Column by column, in record order: every rate is written before any nature or total.
  for (int colonna = D::Quant; colonna < D::NumeroColonne; ++colonna)
    for (int n = 1; n <= D::Linee; ++n) {
      const TfrmFattureXML::Linea &l = editor.linea(n);
      // The array is indexed by the column number itself, so its entries must stay in D's column
      // order.
      const std::array<QWidget *, D::NumeroColonne> controlli = {
          l.txtQuant, l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto, l.txtImponibile, l.txtPercIva, l.txtEsenz,
          l.txtPrezzoTot};
      scrivi(controlli[std::size_t(colonna)], D::CampoLinea(D::Colonna(colonna), n));
    }
  // The three totals are written after all the line cells, so they show the stored figures.
  scrivi(editor.lblAllImponibile, D::AllImponibile);
  scrivi(editor.lblAllImposta, D::AllImposta);
  scrivi(editor.lblTotFattura, D::TotFattura);
  // Only the transport document carries a number and date for the invoice.
  if (ddt) {
    scrivi(editor.txtNumeroDDT, D::Numero);
    scrivi(editor.txtDataDDT, D::Data);
  }
  // Disabled until the invoice is checked again.
  editor.btnCreaXML->setEnabled(false);
}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *owner) : ListDialog(Configurazione(kPreventivo), owner) {}

TfrmImportaDDT::TfrmImportaDDT(QWidget *owner) : ListDialog(Configurazione(kDDT), owner) {}
