#include "einvoice/TfrmImportaDocumenti.h"

#include <array>

#include "app/Forms.h"
#include "common/Text.h"
#include "einvoice/TfrmFattureXML.h"
#include "registries/BrowseEditor.h"

namespace {
using D = DocumentoVenditaFields;

// What tells the two imports apart; everything else is shared.
struct Documento {
  const char *caption;
  const char *archivio;
  const char *etichettaNumero;
  FilterField filtro9;
  D::Campo colonnaRiga;  // the third part of a row
  const char *titolo;
  bool ddt;
};

const Documento kPreventivo = {" Importa dati da un preventivo in archivio",
                               ArchivioPreventivi,
                               "Preventivo n.",
                               {"txtOggetto", QStringLiteral("Oggetto della compravendita:"), D::Oggetto},
                               D::Oggetto,
                               "Riepilogo preventivi di vendita",
                               false};
const Documento kDDT = {" Importa dati da DDT in archivio",
                        ArchivioDDT,
                        "DDT n.",
                        {"txtAspetto", QStringLiteral("Aspetto esteriore dei beni:"), D::Aspetto},
                        D::Causale,
                        "Riepilogo DDT",
                        true};

ListDialogConfig Configurazione(const Documento &d) {
  return {QString::fromUtf8(d.caption),
          ArchiveType::Of<TDocumentoVendita>(QString::fromLatin1(d.archivio)),
          {"N. ", {D::Numero, 10}, "  Data: ", {D::Data, 10}, "  ", {d.colonnaRiga, 34}, "  Cliente: ",
           {D::Cognome, D::Nome, 30}, "  CF: ", {D::CodFisc, 16}, "  Tel. ", D::Recapito},
          {{"txtNumero", QString::fromUtf8(d.etichettaNumero), D::Numero},
           {"txtData", QStringLiteral("Data emissione (gg/mm/aaaa):"), D::Data},
           {"txtCognome", QStringLiteral("Cognome:"), D::Cognome},
           {"txtNome", QStringLiteral("Nome:"), D::Nome},
           {"txtDitta", QStringLiteral("Denominazione Ditta:"), D::Ditta},
           {"txtCodFisc", QStringLiteral("Codice fiscale:"), D::CodFisc},
           {"txtIndirizzoRes", QStringLiteral("Via / Piazza e numero civico:"), D::IndirizzoRes},
           {"txtComuneRes", QStringLiteral("Comune di residenza:"), D::ComuneRes},
           d.filtro9,
           {"txtNote", QStringLiteral("Note:"), D::Note}},
          {},
          QStringLiteral("Il presente riepilogo contiene "),
          QString::fromUtf8(d.titolo),
          LoaderByTag({{QStringLiteral("fattureXML"),
                        ForRecord<TDocumentoVendita>([ddt = d.ddt](const TDocumentoVendita &documento, int,
                                                                   const QString &) {
                          ImportaDocumentoVendita(documento, ddt);
                        })}})};
}
}  // namespace

void ImportaDocumentoVendita(const TDocumentoVendita &documento, bool ddt) {
  TfrmFattureXML &editor = *forms().frmFattureXML;
  const auto scrivi = [&](QWidget *control, D::Campo campo) {
    BrowseEditor::scriviIn(control, Trim(documento.LeggiCampo(campo)));
  };
  // Column by column, in record order: every rate is written before any nature or total.
  for (int colonna = D::Quant; colonna < D::NumeroColonne; ++colonna)
    for (int n = 1; n <= D::Linee; ++n) {
      const TfrmFattureXML::Linea &l = editor.linea(n);
      const std::array<QWidget *, D::NumeroColonne> controlli = {
          l.txtQuant, l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto, l.txtImponibile, l.txtPercIva, l.txtEsenz,
          l.txtPrezzoTot};
      scrivi(controlli[std::size_t(colonna)], D::CampoLinea(D::Colonna(colonna), n));
    }
  scrivi(editor.lblAllImponibile, D::AllImponibile);
  scrivi(editor.lblAllImposta, D::AllImposta);
  scrivi(editor.lblTotFattura, D::TotFattura);
  if (ddt) {
    scrivi(editor.txtNumeroDDT, D::Numero);
    scrivi(editor.txtDataDDT, D::Data);
  }
  editor.btnCreaXML->setEnabled(false);
}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *owner) : ListDialog(Configurazione(kPreventivo), owner) {}

TfrmImportaDDT::TfrmImportaDDT(QWidget *owner) : ListDialog(Configurazione(kDDT), owner) {}
