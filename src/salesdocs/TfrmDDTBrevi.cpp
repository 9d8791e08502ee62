#include "salesdocs/TfrmDDTBrevi.h"

#include "app/TfrmCalendario.h"
#include "app/TfrmLogo.h"
#include "common/DDTBreveRecord.h"
#include "salesdocs/Aperture.h"
#include "registries/TfrmTrovaClienti.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/ListeDDTBrevi.h"
#include "salesdocs/StampaDDTBrevi.h"
#include "salesdocs/TfrmDatiTrasporto_PB.h"
#include "salesdocs/TfrmExpDDT_PB.h"
#include "salesdocs/TfrmImportaMagazzino_PB.h"
#include "ui/Services.h"

namespace {
using Editor = LineDocumentEditorTrenta;

QString Obbligo(const char *what) {
  return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what);
}
}  // namespace

FamigliaTrenta TfrmDDTBrevi::Famiglia() {
  return {
      ArchiveType::Of<TDDTBreve>(QString::fromLatin1(ArchivioDDTBrevi)),
      QStringLiteral(" Velmora - Archivio Documenti di Trasporto"),
      QStringLiteral("Pronto per archiviare una nuova scheda..."),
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
      CaseTiming::AfterKeyRelease,
      QStringLiteral("TOTALE DDT:"),
      QStringLiteral("Consegnato"),
      {Obbligo("il nome o la ragione sociale del cliente."), Obbligo("il numero del Documento di Trasporto."),
       Obbligo("la data del Documento di Trasporto.")},
      QString::fromUtf8("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                        "indicare una data valida nel formato gg/mm/anno."),
      QStringLiteral("ddt_pb"),
      QString::fromUtf8("Attenzione: il numero iniziale della numerazione dei DDT (\"%1\") non è un numero "
                        "intero.\n\r\n\rImpostare un numero valido con il pulsante della numerazione prima di creare "
                        "un nuovo Documento di Trasporto."),
      {
          {"impCliente", "TfrmTrovaClienti", "ddt_pb", ApriConTag<TfrmTrovaClienti>},
          {"txtData", "TfrmCalendario", "dataddt_pb", [](Editor &editor, const QString &tag) { ScegliData(&editor, tag); }},
          {"impMag", "TfrmImportaMagazzino_PB", "ddt_art_", TfrmImportaMagazzino_PB::ApriPerLinea},
          {"cmdDatiTrasporto", "TfrmDatiTrasporto_PB", "ddt", TfrmDatiTrasporto_PB::Apri},
          {"cmdTrova", "TfrmTrovaDDT_PB", "ddt", ApriConTag<TfrmTrovaDDT_PB>},
          {"cmdSospese", "TfrmSospesiDDT_PB", "", Apri<TfrmSospesiDDT_PB>},
          {"cmdAnteprima", "TfrmAnteprimaDDT_PB", "", Apri<TfrmAnteprimaDDT_PB>},
          {"cmdStampa", "TfrmStampaDDT_PB", "", Apri<TfrmStampaDDT_PB>},
          {"cmdPDF", "TfrmCrea_PDF_DDT_PB", "", Apri<TfrmCrea_PDF_DDT_PB>},
          {"cmdEsporta", "TfrmExpDDT_PB", "", Apri<TfrmExpDDT_PB>},
          {"cmdGuida", "TfrmGuida", "", [](Editor &editor, const QString &) { GuidaPreventivi::Apri(&editor); }},
          {"btnLogo", "TfrmLogo", "", Apri<TfrmLogo>},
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
          {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
          {"cmdEsci", "Esci da questa schermata di lavoro."},
          {"btnCancDitta", "Cancella i dati della Ditta emittente."},
          {"btnLogo", "Carica il logo della Ditta emittente."},
          {"btnIvaDitta", "Controlla il numero di partita IVA."},
          {"btnIvaCliente", "Controlla il numero di partita IVA."},
          {"btnCodFiscDitta", "Controlla il codice fiscale."},
          {"btnCodFiscCliente", "Controlla il codice fiscale."},
          {"cmdDatiTrasporto", "Apri la finestra per l'inserimento dei dati del trasporto."},
          {"cmdCalcola", "Effettua il calcolo dei totali."},
          {"chkEs", "Contrassegna come articolo esente da IVA."},
          {"chkSaldata", "Contrassegna come Documento di Trasporto consegnato."},
          {"impCliente", "Importa i dati del cliente dall'archivio anagrafico."},
          {"impMag", "Importa i dati dell'articolo dal magazzino."},
          {"impOggi", "Inserisci la data corrente."},
      },
  };
}

TfrmDDTBrevi::TfrmDDTBrevi(QWidget *owner) : LineDocumentEditorTrenta(Famiglia(), owner) {}
