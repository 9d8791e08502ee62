/*
 * Configures the thirty-line line-document engine for the short transport documents: Famiglia()
 * returns one FamigliaTrenta table, and the constructor passes it to LineDocumentEditorTrenta. The
 * seven hidden memo labels of the transport block are filled by TfrmDatiTrasporto_PB under the
 * "ddt" tag. That dialog's configuration lists the same seven names in the same order, so renaming
 * or reordering one side breaks the pairing. The other tags here ("ddt_pb", "dataddt_pb",
 * "ddt_art_") are what the customer finder, numbering, date picker and article picker receive to
 * find their target.
 */
#include "salesdocs/TfrmDDTBrevi.h"

#include "common/DDTBreveRecord.h"
#include "dialogs/TfrmCalendario.h"
#include "dialogs/TfrmLogo.h"
#include "registries/TfrmTrovaClienti.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/ListeDDTBrevi.h"
#include "salesdocs/StampaDDTBrevi.h"
#include "salesdocs/TfrmDatiTrasporto_PB.h"
#include "salesdocs/TfrmExpDDT_PB.h"
#include "salesdocs/TfrmImportaMagazzino_PB.h"
#include "salesdocs/TfrmNumerazione_PB.h"
#include "ui/RegoleLinea.h"
#include "ui/Services.h"

using Editor = LineDocumentEditorTrenta;

// Static, so the constructor can build the table before the base exists.
FamigliaTrenta TfrmDDTBrevi::Famiglia() {
  // The aggregate fills FamigliaTrenta in declaration order: the TDDTBreve archive, numbering
  // series and its unsaved-firm case, article column, key filter, captions, customer label, the
  // seven hidden labels with their display names and the button that opens them, then the values
  // and flags of the type's later members. The date and numbering messages use fromUtf8 for their
  // accented letters and "\n\r\n\r" for a blank line; the numbering one takes the unparsable start
  // value in %1. Openers without a tag use Editor::Apri, and the date, numbering and help openers
  // wrap free functions in lambdas to fit the (Editor&, tag) signature.
  return {
      ArchiveType::Of<TDDTBreve>(QString::fromLatin1(ArchivioDDTBrevi)),
      Numerazione::DocumentiBrevi,
      TfrmNumerazione_PB::kDittaNonSalvata,
      ColonneTrenta::Articolo,
      KeyFilter::VietatiSenzaGradi,
      QStringLiteral(" Velmora - Archivio Documenti di Trasporto"),
      QStringLiteral("Pronto per archiviare una nuova scheda..."),
      QStringLiteral("Cognome e nome o ragione sociale cliente:"),
      {{"memVettore", "Vettore"},
       {"memDestinazione", "Destinazione merce"},
       {"memCausale", "Causale del trasporto"},
       {"memAspetto", "Aspetto esteriore dei beni"},
       {"memOraPartenza", "Ora e data inizio trasporto"},
       {"memOraConsegna", "Ora e data consegna"},
       {"memPorto", "Porto"}},
      "cmdDatiTrasporto",
      QStringLiteral("Dati trasporto"),
      QStringLiteral("DDT n."),
      10,
      10,
      true,
      true,
      true,
      NumeroTrentaOnExit,
      CaseTiming::AfterKeyRelease,
      QStringLiteral("TOTALE DDT:"),
      QStringLiteral("Consegnato"),
      {Editor::Obbligo("il nome o la ragione sociale del cliente."),
       Editor::Obbligo("il numero del Documento di Trasporto."),
       Editor::Obbligo("la data del Documento di Trasporto.")},
      QString::fromUtf8("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                        "indicare una data valida nel formato gg/mm/anno."),
      QStringLiteral("ddt_pb"),
      QString::fromUtf8("Attenzione: il numero iniziale della numerazione dei DDT (\"%1\") non è un numero "
                        "intero.\n\r\n\rImpostare un numero valido con il pulsante della numerazione prima di creare "
                        "un nuovo Documento di Trasporto."),
      {
          {"impCliente", "TfrmTrovaClienti", "ddt_pb", Editor::ApriConTag<TfrmTrovaClienti>},
          {"txtData", "TfrmCalendario", "dataddt_pb",
           [](Editor &editor, const QString &tag) { ScegliData(&editor, tag); }},
          {"impMag", "TfrmImportaMagazzino_PB", "ddt_art_", Editor::ApriArticoli<TfrmImportaMagazzino_PB>},
          {"cmdNumerazione", "TfrmNumerazione_PB", "ddt_pb",
           [](Editor &editor, const QString &tag) { TfrmNumerazione_PB::Apri(&editor, tag); }},
          {"cmdDatiTrasporto", "TfrmDatiTrasporto_PB", "ddt", TfrmDatiTrasporto_PB::Apri},
          {"cmdTrova", "TfrmTrovaDDT_PB", "ddt", Editor::ApriConTag<TfrmTrovaDDT_PB>},
          {"cmdSospese", "TfrmSospesiDDT_PB", "", Editor::Apri<TfrmSospesiDDT_PB>},
          {"cmdAnteprima", "TfrmAnteprimaDDT_PB", "", Editor::Apri<TfrmAnteprimaDDT_PB>},
          {"cmdStampa", "TfrmStampaDDT_PB", "", Editor::Apri<TfrmStampaDDT_PB>},
          {"cmdPDF", "TfrmCrea_PDF_DDT_PB", "", Editor::Apri<TfrmCrea_PDF_DDT_PB>},
          {"cmdEsporta", "TfrmExpDDT_PB", "", Editor::Apri<TfrmExpDDT_PB>},
          {"cmdGuida", "TfrmGuida", "", [](Editor &editor, const QString &) { GuidaPreventivi::Apri(&editor); }},
          {"btnLogo", "TfrmLogo", "", Editor::Apri<TfrmLogo>},
      },
      {
          {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto."},
          {"cmdSalva", "Salva o aggiorna il Documento di Trasporto corrente."},
          {"cmdTrova", "Trova un Documento di Trasporto in archivio."},
          {"cmdSospese", "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati."},
          {"cmdAnteprima", "Visualizza l'anteprima di stampa del Documento di Trasporto corrente."},
          {"cmdStampa", "Stampa il Documento di Trasporto corrente."},
          {"cmdPDF", "Esporta il Documento di Trasporto corrente in formato PDF."},
          {"cmdPrimo", "Visualizza il primo Documento di Trasporto in archivio."},
          {"cmdIndietro", "Visualizza il Documento di Trasporto precedente in archivio."},
          {"cmdAvanti", "Visualizza il Documento di Trasporto successivo in archivio."},
          {"cmdUltimo", "Visualizza l'ultimo Documento di Trasporto in archivio."},
          {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto."},
          {"cmdEsporta", "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel."},
          {"cmdDatiTrasporto", "Apri la finestra per l'inserimento dei dati del trasporto."},
          {"chkSaldata", "Contrassegna come Documento di Trasporto consegnato."},
          {"impCliente", "Importa i dati del cliente dall'archivio anagrafico."},
      },
  };
}

// Nothing is added beyond the configured base.
TfrmDDTBrevi::TfrmDDTBrevi(QWidget *owner) : LineDocumentEditorTrenta(Famiglia(), owner) {}
