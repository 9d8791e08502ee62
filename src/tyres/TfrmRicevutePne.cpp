/*
 * Configures the tyre quote editor. Its behaviour comes from LineDocumentEditorTrenta, and this
 * file only supplies the FamigliaTrenta description that the engine reads: archive type,
 * numbering, line columns, captions, the hidden vehicle fields, the messages for missing fields
 * and bad dates, the dialog each control opens with its caller tag, tooltips and toolbar groups.
 * The constructor passes Famiglia() to the base and then fetches by name the six vehicle labels
 * that the description declares.
 */
#include "tyres/TfrmRicevutePne.h"

#include "common/PreventivoPneRecord.h"
#include "dialogs/InfoDialogs.h"
#include "dialogs/TfrmCalendario.h"
#include "dialogs/TfrmLogo.h"
#include "registries/TfrmTrovaClienti.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/ListeRicevutePne.h"
#include "tyres/StampaRicPne.h"
#include "tyres/TfrmDatiVeicolo.h"
#include "tyres/TfrmExpRicevutePne.h"
#include "tyres/TfrmImportaMagazzinoPne.h"

const QString TfrmRicevutePne::kCaption = QStringLiteral(" Velmora - Archivio preventivi per pneumatici");
const QString TfrmRicevutePne::kPronto = QStringLiteral("Pronto per archiviare una nuova scheda...");
// %1 receives the stored starting number that failed to parse as an integer.
const QString TfrmRicevutePne::kInizioNonValido = QString::fromUtf8(
    "Attenzione: il numero iniziale della numerazione dei preventivi per pneumatici (\"%1\") non è un numero "
    "intero.\n\r\n\rImpostare un numero valido con il pulsante Numerazione prima di creare un nuovo preventivo.");
// Shown when the issuer data cannot be written to the settings file named in the text.
const QString TfrmRicevutePne::kImpostazioniNonSalvate = QString::fromUtf8(
    "Attenzione: non è stato possibile salvare i dati della Ditta emittente nel file delle impostazioni "
    "Zizezevo_Vivirerizid.ini.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");

using Editor = LineDocumentEditorTrenta;

// The braces fill FamigliaTrenta by position, so their order must follow its members; the unnamed
// flags and numbers mean only what the engine gives them. Each dialog entry is {control, dialog,
// caller tag, opener}. The openers that use ApriConTag or a tag-taking lambda receive the third
// field, so "ric_pne_art_" here has to match the prefix in TfrmImportaMagazzinoPne's table. The
// "Dati veicolo" caption goes with the button named "cmdDatiComputer", which the constructor
// stores under that name. The six toolbar groups give lblPosizione a frame of its own between the
// print group and the numbering button.
FamigliaTrenta TfrmRicevutePne::Famiglia() {
  return {
      ArchiveType::Of<TPreventivoPne>(ArchivioPreventiviPne),
      Numerazione::Documenti,
      kImpostazioniNonSalvate,
      ColonneTrenta::Pneumatico,
      KeyFilter::Free,
      kCaption,
      kPronto,
      QStringLiteral("Cognome e nome o ragione sociale Cliente:"),
      {{"memVeicolo", "Tipo veicolo"},
       {"memMarca", "Marca e modello"},
       {"memColore", "Telaio"},
       {"memImmatricolazione", "Data immatricolazione"},
       {"memAlimentazione", "Alimentazione"},
       {"memTarga", "Targa"}},
      "cmdDatiComputer",
      QStringLiteral("Dati veicolo"),
      QStringLiteral("Preventivo n."),
      PreventivoPneCampi::Capacita(PreventivoPneCampi::NumFatt),
      PreventivoPneCampi::Capacita(PreventivoPneCampi::Data),
      false,
      true,
      false,
      FixUpNumero(QString()),
      CaseTiming::AfterTypedChange,
      QStringLiteral("TOT. PREVENTIVO:"),
      QStringLiteral("In sospeso"),
      {Editor::Obbligo("il nome o la ragione sociale del cliente."), Editor::Obbligo("il numero del preventivo."),
       Editor::Obbligo("la data del preventivo.")},
      QString::fromUtf8("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                        "indicare una data valida nel formato gg/mm/anno."),
      QStringLiteral("preventivi_pneumatici"),
      kInizioNonValido,
      {
          {"impCliente", "TfrmTrovaClienti", "ricevute_pneumatici", Editor::ApriConTag<TfrmTrovaClienti>},
          {"txtData", "TfrmCalendario", "ricevutepne_data",
           [](Editor &editor, const QString &tag) { ScegliData(&editor, tag); }},
          {"impMag", "TfrmImportaMagazzinoPne", "ric_pne_art_", Editor::ApriArticoli<TfrmImportaMagazzinoPne>},
          {"cmdDatiComputer", "TfrmDatiVeicolo", "ricevute_pneumatici",
           [](Editor &editor, const QString &tag) { TfrmDatiVeicolo::Apri(&editor, tag); }},
          {"cmdNumerazione", "TfrmNumerazioneDoc", "preventivi_pneumatici",
           [](Editor &editor, const QString &tag) { TfrmNumerazioneDoc::Apri(&editor, tag); }},
          {"cmdTrova", "TfrmTrovaRicevutePne", "ricevute_pneumatici", Editor::ApriConTag<TfrmTrovaRicevutePne>},
          {"cmdSospese", "TfrmSospeseRicPne", "", Editor::Apri<TfrmSospeseRicPne>},
          {"cmdAnteprima", "TfrmAnteprimaRicPne", "", Editor::Apri<TfrmAnteprimaRicPne>},
          {"cmdStampa", "TfrmStampaRicPne", "", Editor::Apri<TfrmStampaRicPne>},
          {"cmdPDF", "TfrmCrea_PDF_RicPne", "", Editor::Apri<TfrmCrea_PDF_RicPne>},
          {"cmdEsporta", "TfrmExpRicevutePne", "", Editor::Apri<TfrmExpRicevutePne>},
          {"cmdGuida", "TfrmGuida", "",
           [](Editor &editor, const QString &) {
             // The guide lives on the stack, so it exists only inside this call. Its title and
             // text are set before showModal displays it.
             TfrmGuida guida(&editor);
             guida.lblTitolo->setText(GuidaPneumatici::kTitoloPreventivi);
             guida.txtGuida->setPlainText(GuidaPneumatici::Preventivi());
             showModal(guida);
           }},
          {"btnLogo", "TfrmLogo", "", Editor::Apri<TfrmLogo>},
      },
      {
          {"cmdNuovo", "Prepara la schermata per l'emissione di un nuovo preventivo."},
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
          {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi per pneumatici."},
          {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
          {"impCliente", "Importa i dati del cliente e del veicolo dall'archivio anagrafico."},
          {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del veicolo."},
          {"chkSaldata", "Contrassegna come preventivo in sospeso."},
      },
      {2, 4, 5, 3, 1},
      // Six groups: the numbering and the export each stand alone.
      {{"shpPulsanti01", {"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese"}},
       {"shpPulsanti02", {"cmdAnteprima", "cmdStampa", "cmdPDF"}},
       {"shpPulsanti03", {"lblPosizione"}},
       {"shpPulsanti04", {"cmdNumerazione"}},
       {"shpPulsanti05", {"cmdEsporta"}},
       {"shpPulsanti06", {"cmdGuida", "cmdEsci"}}},
  };
}

// The members are initialised after the base has been built from Famiglia(). The names passed to
// mem repeat those of the hidden-block entries, so renaming a vehicle field means changing both
// places. cmdDatiComputer is only a second name for the base's cmdDatiBlocco.
TfrmRicevutePne::TfrmRicevutePne(QWidget *owner)
    : LineDocumentEditorTrenta(Famiglia(), owner),
      memVeicolo(mem(QStringLiteral("memVeicolo"))),
      memMarca(mem(QStringLiteral("memMarca"))),
      memColore(mem(QStringLiteral("memColore"))),
      memImmatricolazione(mem(QStringLiteral("memImmatricolazione"))),
      memAlimentazione(mem(QStringLiteral("memAlimentazione"))),
      memTarga(mem(QStringLiteral("memTarga"))),
      cmdDatiComputer(cmdDatiBlocco) {}
