/*
 * Configures the 30-line quote for the thirty-line line-document engine as one FamigliaTrenta
 * value. The table gives the archive, the settings file and its failed-save warning, the columns
 * and the description filter, the captions and labels, and the six-field vehicle block reached
 * through the "cmdDatiComputer" button. It also sets the input rules for number, date, rate and
 * provinces, the three required-field messages, the bad-date and bad-start messages, and the
 * dialog and hint of each control. `impostazioni` is the function Numerazione::DocumentiBrevi
 * itself, not a call to it. `impostazioniNonSalvate` is the issuer-data warning, not the numbering
 * one.
 */
#include "salesdocs/TfrmPreventiviBrevi.h"

#include "common/PreventivoBreveRecord.h"
#include "dialogs/TfrmLogo.h"
#include "registries/TfrmTrovaClienti.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/ListePreventiviBrevi.h"
#include "salesdocs/StampaPreventiviBrevi.h"
#include "salesdocs/TfrmDatiVeicolo_PB.h"
#include "salesdocs/TfrmExpPreventivi_PB.h"
#include "salesdocs/TfrmImportaMagazzino_PB.h"
#include "salesdocs/TfrmNumerazione_PB.h"
#include "ui/RegoleLinea.h"

namespace {
using Editor = LineDocumentEditorTrenta;
}  // namespace

// The "pre_art_" tag of impMag is the prefix under which TfrmImportaMagazzino_PB registers the
// quote lines, so the two must change together. Numbering and vehicle data go through lambdas
// because their static Apri takes the owner and the tag. The guide's lambda ignores the tag.
FamigliaTrenta TfrmPreventiviBrevi::Famiglia() {
  // Designated initializers must follow FamigliaTrenta's member order, and any member not named
  // takes its default. `inizioNonValido` keeps a "%1" for QString::arg.
  return {
      .archivio = ArchiveType::Of<TPreventivoBreve>(QString::fromLatin1(ArchivioPreventiviBrevi)),
      .impostazioni = Numerazione::DocumentiBrevi,
      .impostazioniNonSalvate = TfrmNumerazione_PB::kDittaNonSalvata,
      .colonne = ColonneTrenta::Articolo,
      .filtroDescrizione = KeyFilter::VietatiSenzaGradi,
      .caption = QStringLiteral(" Velmora - Archivio Preventivi"),
      .pronto = QStringLiteral("Pronto per archiviare una nuova scheda..."),
      .etichettaCliente = QStringLiteral("Cognome e nome o ragione sociale cliente:"),
      .blocco = {{"memVeicolo", "Tipo veicolo"},
                 {"memMarca", "Marca e modello"},
                 {"memColore", "Telaio"},
                 {"memImmatricolazione", "Data immatricolazione"},
                 {"memAlimentazione", "Alimentazione"},
                 {"memTarga", "Targa"}},
      .pulsanteBlocco = "cmdDatiComputer",
      .testoPulsanteBlocco = QStringLiteral("Dati veicolo"),
      .etichettaNumero = QStringLiteral("Preventivo n."),
      .caratteriNumero = 30,
      .caratteriData = 20,
      .numeroCodice = false,
      .dataDaCalendario = false,
      .invioDopoLaData = true,
      .aliquotaInUscita = NumeroTrentaOnExit,
      .tempoProvince = CaseTiming::AfterTypedChange,
      .etichettaTotale = QStringLiteral("TOTALE PREVENTIVO:"),
      .etichettaSaldata = QStringLiteral("In sospeso"),
      .manca = {Editor::Obbligo("il nome o la ragione sociale del cliente."),
                Editor::Obbligo("il numero del preventivo."), Editor::Obbligo("la data del preventivo.")},
      .dataInesistente = QString::fromUtf8("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la "
                                           "scheda è necessario indicare una data valida nel formato gg/mm/anno."),
      .numerazione = QStringLiteral("preventivi_pb"),
      .inizioNonValido = QString::fromUtf8(
          "Attenzione: il numero iniziale della numerazione dei preventivi (\"%1\") non è un numero intero.\n\r\n\r"
          "Impostare un numero valido con il pulsante della numerazione prima di creare un nuovo preventivo."),
      .aperture =
          {
              {"impCliente", "TfrmTrovaClienti", "preventivi_pb", Editor::ApriConTag<TfrmTrovaClienti>},
              {"impMag", "TfrmImportaMagazzino_PB", "pre_art_", Editor::ApriArticoli<TfrmImportaMagazzino_PB>},
              {"cmdNumerazione", "TfrmNumerazione_PB", "preventivi_pb",
               [](Editor &editor, const QString &tag) { TfrmNumerazione_PB::Apri(&editor, tag); }},
              {"cmdDatiComputer", "TfrmDatiVeicolo_PB", "preventivi_pb",
               [](Editor &editor, const QString &tag) { TfrmDatiVeicolo_PB::Apri(&editor, tag); }},
              {"cmdTrova", "TfrmTrovaPreventivi_PB", "preventivi_pb", Editor::ApriConTag<TfrmTrovaPreventivi_PB>},
              {"cmdSospese", "TfrmSospesi_PB", "", Editor::Apri<TfrmSospesi_PB>},
              {"cmdAnteprima", "TfrmAnteprimaPrev_PB", "", Editor::Apri<TfrmAnteprimaPrev_PB>},
              {"cmdStampa", "TfrmStampaPrev_PB", "", Editor::Apri<TfrmStampaPrev_PB>},
              {"cmdPDF", "TfrmCrea_PDF_Prev_PB", "", Editor::Apri<TfrmCrea_PDF_Prev_PB>},
              {"cmdEsporta", "TfrmExpPreventivi_PB", "", Editor::Apri<TfrmExpPreventivi_PB>},
              {"cmdGuida", "TfrmGuida", "", [](Editor &editor, const QString &) { GuidaPreventivi::Apri(&editor); }},
              {"btnLogo", "TfrmLogo", "", Editor::Apri<TfrmLogo>},
          },
      .suggerimenti =
          {
              {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
              {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
              {"cmdTrova", "Trova un preventivo in archivio."},
              {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
              {"cmdAnteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
              {"cmdStampa", "Stampa il preventivo corrente."},
              {"cmdPDF", "Esporta il preventivo corrente in formato PDF."},
              {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
              {"cmdIndietro", "Visualizza il preventivo precedente in archivio."},
              {"cmdAvanti", "Visualizza il preventivo successivo in archivio."},
              {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
              {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
              {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
              {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del veicolo."},
              {"chkSaldata", "Contrassegna come preventivo in sospeso."},
              {"impCliente", "Importa i dati del cliente e del veicolo dall'archivio anagrafico."},
          },
  };
}

// A fresh table is built for each editor and handed to the engine's constructor.
TfrmPreventiviBrevi::TfrmPreventiviBrevi(QWidget *owner) : LineDocumentEditorTrenta(Famiglia(), owner) {}
