/*
 * Describes the 50-line quote as one FamigliaDocumento value and hands it to the generic
 * line-document editor. Famiglia gives, in order: the archive, the captions, the line and total
 * fields, the header rows, the required-field checks, the seller, the numbering tag, the dialog
 * each control opens with the tag it passes, and the hints. The shared pieces from Documenti50Voci
 * are passed to Unisci together with the quote's own rows.
 */
#include "salesdocs/TfrmPreventivi.h"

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

// Each dialog opened with ApriConTag gets the tag in its third entry. The export and the two
// printouts have an empty tag and go through ApriPerUso instead.
FamigliaDocumento TfrmPreventivi::Famiglia() {
  // Every quote-only header row is placed among the conditions.
  const Dove C = Dove::Condizioni;
  // The braces fill FamigliaDocumento by position, so the entries must keep its member order. The
  // required checks add the subject, "txtOggetto", to the number, date and seller.
  return {
      ArchiveType::Of<TDocumentoVendita>(QString::fromLatin1(ArchivioPreventivi)),
      QStringLiteral(" Velmora - Archivio Preventivi"),
      QStringLiteral("Pronto per archiviare una nuova scheda..."),
      D::PrimaLinea,
      D::Linee,
      10,
      {D::AllImponibile, D::AllImposta, D::TotFattura},
      Unisci<FamigliaDocumento::CampoTestata>({
          Testata("Preventivo n."),
          {
              {D::Oggetto, "txtOggetto", "Oggetto del preventivo (descrizione sintetica):", C, 460},
              {D::Note, "txtNote", "Note:", C, 460},
              {D::Termine, "txtTermine", "Termine di consegna concordato:", C, 220},
          },
          Consegna("Luogo di consegna:"),
          {
              {D::Garanzie, "txtGaranzie", "Garanzie:", C, 220},
              {D::Esclusi, "txtEsclusi", "Servizi esclusi:", C, 220},
              {D::Trasporto, "txtTrasporto", "Trasporto:", C, 220},
              {D::Assistenza, "txtAssistenza", "Assistenza:", C, 220},
              {D::Orari, "txtOrari", "Orari di apertura:", C, 220},
              {D::Montaggio, "txtMontaggio", "Montaggio:", C, 220},
              {D::Persona, "txtPersona", "Persona di contatto:", C, 220},
              {D::Scadenza, "txtScadenza", "Scadenza preventivo:", C, 220},
          },
      }),
      Obbligatori("Attenzione: è obbligatorio indicare il numero progressivo attribuito al preventivo.",
                  "Attenzione: è obbligatorio indicare la data di emissione del preventivo.",
                  "Attenzione: è obbligatorio indicare il venditore.",
                  {"txtOggetto", "Attenzione: è obbligatorio indicare l'oggetto della compravendita."}),
      Venditore(),
      QStringLiteral("preventivi"),
      Unisci<FamigliaDocumento::Apertura>({
          Aperture("preventivi", "preventivi_data"),
          {
              {"txtEsenz", "TfrmImpEsenzioneIvaPre", "esenz_preventivi_", ApriConTag<TfrmImpEsenzioneIvaPre>},
              {"impLinea", "TfrmImportaMagazzinoPre", "linea", ApriConTag<TfrmImportaMagazzinoPre>},
              {"cmdTrova", "TfrmTrovaPreventivi", "preventivi", ApriConTag<TfrmTrovaPreventivi>},
              {"cmdEsporta", "TfrmExpPreventivi", "", ApriPerUso<TfrmExpPreventivi>},
              {"cmdStampaFronte", "TfrmStampaPreventivo_Fronte", "", ApriPerUso<TfrmStampaPreventivo_Fronte>},
              {"cmdStampaRetro", "TfrmStampaPreventivo_Retro", "", ApriPerUso<TfrmStampaPreventivo_Retro>},
          },
      }),
      Unisci<FamigliaDocumento::Suggerimento>({
          Suggerimenti(),
          {
              {"cmdNuovo", "Prepara la schermata per l'emissione di un nuovo preventivo."},
              {"cmdSalva", "Salva in archivio il preventivo corrente."},
              {"cmdTrova", "Trova un preventivo in archivio."},
              {"cmdStampaFronte", "Stampa il fronte del preventivo corrente."},
              {"cmdStampaRetro", "Stampa il retro del preventivo corrente."},
              {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
              {"cmdIndietro", "Visualizza il preventivo precedente in archivio."},
              {"cmdAvanti", "Visualizza il preventivo successivo in archivio."},
              {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
              {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
              {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
              {"btnCondizioni", "Visualizza la sezione relativa ai dati del cliente e alle condizioni concordate."},
          },
      }),
  };
}

// A fresh family table is built for each editor and handed to the base constructor.
TfrmPreventivi::TfrmPreventivi(QWidget *owner) : LineDocumentEditor(Famiglia(), owner) {}
