/*
 * Builds the 50-line transport document's family table and hands it to the line-document editor.
 * The table mixes shared pieces from Documenti50Voci (header, delivery block, required fields,
 * seller, openers and hints) with the transport document's own entries. The tag prefixes listed
 * here must match the ones the opened dialogs answer to, such as "esenz_ddt_" in
 * TfrmImpEsenzioneIvaDDT and "linea" in ArticoliPerLinea.
 */
#include "salesdocs/TfrmDDT.h"

#include "common/DocumentoVenditaRecord.h"
#include "salesdocs/Documenti50Voci.h"
#include "salesdocs/StampaPreventivo.h"
#include "salesdocs/TfrmExpPreventivi.h"
#include "salesdocs/TfrmImpEsenzioneIvaPre.h"
#include "salesdocs/TfrmImportaMagazzinoPre.h"
#include "salesdocs/TfrmTrovaPreventivi.h"

namespace {
using D = DocumentoVenditaCampi;
using Dove = FamigliaDocumento::Dove;
using Regola = FamigliaDocumento::Regola;
using namespace Documenti50Voci;
}  // namespace

// Static, so the constructor can build the table before the LineDocumentEditor base exists; each
// call returns a fresh table.
FamigliaDocumento TfrmDDT::Famiglia() {
  // All ten own header fields go to the Condizioni section, the one btnCondizioni shows; the first
  // three are 460 wide, the other seven 220.
  const Dove C = Dove::Condizioni;
  // The braced list fills FamigliaDocumento member by member, so its order must follow that type's
  // declaration: the TDocumentoVendita archive named ArchivioDDT, caption, idle status text, the
  // PrimaLinea and Linee fields, the three total fields, header fields in four groups, required
  // checks, seller, tag, openers, hints and the Condizioni button caption. The required checks add
  // txtCausale to the three shared ones. Tagged openers (ApriConTag) get the prefix they fill,
  // while export and the two print sides take "" and ApriPerUso.
  return {
      ArchiveType::Of<TDocumentoVendita>(QString::fromLatin1(ArchivioDDT)),
      QStringLiteral(" Velmora - Documenti di Trasporto"),
      QStringLiteral("Pronto per archiviare una nuova scheda..."),
      D::PrimaLinea,
      D::Linee,
      10,
      {D::AllImponibile, D::AllImposta, D::TotFattura},
      Unisci<FamigliaDocumento::CampoTestata>({
          Testata("DDT n."),
          {
              {D::Aspetto, "txtAspetto", "Aspetto esteriore dei beni:", C, 460},
              {D::Note, "txtNote", "Note:", C, 460},
              {D::Colli, "txtColli", "Numero colli:", C, 220},
          },
          Consegna("Luogo di destinazione:"),
          {
              {D::Causale, "txtCausale", "Causale del trasporto:", C, 220},
              {D::Riferimenti, "txtRiferimenti", "Riferimenti:", C, 220},
              {D::Peso, "txtPeso", "Peso dei beni:", C, 220},
              {D::Porto, "txtPorto", "Porto (franco/assegnato):", C, 220},
              {D::Cura, "txtCura", "Trasporto a cura di:", C, 220},
              {D::Bordo, "txtBordo", "Persone a bordo:", C, 220},
              {D::Inizio, "txtInizio", "Data e ora inizio trasporto:", C, 220},
              {D::Consegna, "txtConsegna", "Data e ora consegna merce:", C, 220},
          },
      }),
      Obbligatori("Attenzione: è obbligatorio indicare il numero progressivo attribuito al DDT.",
                  "Attenzione: è obbligatorio indicare la data di emissione del DDT.",
                  "Attenzione: è obbligatorio indicare la denominazione della Ditta emittente.",
                  {"txtCausale", "Attenzione: è obbligatorio indicare la causale del DDT."}),
      Venditore(),
      QStringLiteral("ddt"),
      Unisci<FamigliaDocumento::Apertura>({
          Aperture("ddt", "ddt_data"),
          {
              {"txtEsenz", "TfrmImpEsenzioneIvaDDT", "esenz_ddt_", ApriConTag<TfrmImpEsenzioneIvaDDT>},
              {"impLinea", "TfrmImportaMagazzinoDDT", "linea", ApriConTag<TfrmImportaMagazzinoDDT>},
              {"cmdTrova", "TfrmTrovaDDT", "ddt", ApriConTag<TfrmTrovaDDT>},
              {"cmdEsporta", "TfrmExpDDT", "", ApriPerUso<TfrmExpDDT>},
              {"cmdStampaFronte", "TfrmStampaDDT_Fronte", "", ApriPerUso<TfrmStampaDDT_Fronte>},
              {"cmdStampaRetro", "TfrmStampaDDT_Retro", "", ApriPerUso<TfrmStampaDDT_Retro>},
          },
      }),
      Unisci<FamigliaDocumento::Suggerimento>({
          Suggerimenti(),
          {
              {"cmdNuovo", "Prepara la schermata per l'emissione di un nuovo DDT."},
              {"cmdSalva", "Salva in archivio il DDT corrente."},
              {"cmdTrova", "Trova un DDT in archivio."},
              {"cmdStampaFronte", "Stampa il fronte del DDT corrente."},
              {"cmdStampaRetro", "Stampa il retro del DDT corrente."},
              {"cmdPrimo", "Visualizza il primo DDT in archivio."},
              {"cmdIndietro", "Visualizza il DDT precedente in archivio."},
              {"cmdAvanti", "Visualizza il DDT successivo in archivio."},
              {"cmdUltimo", "Visualizza l'ultimo DDT in archivio."},
              {"cmdEsporta", "Esporta i DDT in archivio in un file di Microsoft Excel."},
              {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei DDT."},
              {"btnCondizioni", "Visualizza la sezione relativa ai dati del cliente e del trasporto."},
          },
      }),
      QStringLiteral("Cliente e trasporto"),
  };
}

// The class adds no behaviour beyond the base configured by Famiglia().
TfrmDDT::TfrmDDT(QWidget *owner) : LineDocumentEditor(Famiglia(), owner) {}
