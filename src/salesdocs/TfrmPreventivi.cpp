#include "salesdocs/TfrmPreventivi.h"

#include "app/CheckDialogs.h"
#include "app/TfrmCalendario.h"
#include "app/TfrmLogo.h"
#include "common/DocumentoVenditaRecord.h"
#include "common/Text.h"
#include "registries/CallerTags.h"
#include "registries/TfrmTrovaClienti.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/StampaPreventivo.h"
#include "salesdocs/TfrmExpPreventivi.h"
#include "salesdocs/TfrmImpEsenzioneIvaPre.h"
#include "salesdocs/TfrmImportaMagazzinoPre.h"
#include "salesdocs/TfrmTrovaPreventivi.h"
#include "ui/Services.h"

namespace {
using D = DocumentoVenditaCampi;
using Dove = FamigliaDocumento::Dove;
using Regola = FamigliaDocumento::Regola;
using Editor = LineDocumentEditor;

// A dialog opened for one use, with the editor as owner: without a tag, or with the tag in
// its lblMemory.
template <class Dialog>
void Apri(Editor &editor, const QString &) {
  Dialog dialog(&editor);
  showModal(dialog);
}
template <class Dialog>
void ApriConTag(Editor &editor, const QString &tag) {
  OpenWithTag<Dialog>(&editor, tag);
}
}  // namespace

FamigliaDocumento TfrmPreventivi::Famiglia() {
  const Dove I = Dove::Intestazione, C = Dove::Condizioni;
  return {
      ArchiveType::Of<TDocumentoVendita>(QString::fromLatin1(ArchivioPreventivi)),
      QStringLiteral(" Velmora - Archivio Preventivi"),
      QStringLiteral("Pronto per archiviare una nuova scheda..."),
      D::PrimaLinea,
      D::Linee,
      10,
      {D::AllImponibile, D::AllImposta, D::TotFattura},
      {
          {D::Numero, "txtNumero", "Preventivo n.", I, 120, Regola::Codice},
          {D::Data, "txtData", "Data emissione:", I, 100, Regola::Data, "impData"},
          {D::Venditore, "txtVenditore", "Ditta emittente:", I, 230},
          {D::IndirizzoVen, "txtIndirizzoVen", "Indirizzo:", I, 230},
          {D::TelVen, "txtTelVen", "Tel.", I, 140},
          {D::Cognome, "txtCognome", "Cognome:", C, 200},
          {D::Nome, "txtNome", "Nome:", C, 200},
          {D::Ditta, "txtDitta", "Denominazione Ditta:", C, 250, Regola::Testo, "impCliente"},
          {D::Recapito, "txtRecapito", "Telefono preferenziale:", C, 200},
          {D::IndirizzoRes, "txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", C, 300},
          {D::ProvRes, "txtProvRes", "Prov.", C, 40, Regola::Codice},
          {D::ComuneRes, "txtComuneRes", "Comune di residenza:", C, 200},
          {D::CapRes, "txtCapRes", "CAP:", C, 60},
          {D::CodFisc, "txtCodFisc", "Codice fiscale:", C, 170, Regola::Codice, "btnCodFisc"},
          {D::Oggetto, "txtOggetto", "Oggetto del preventivo (descrizione sintetica):", C, 460},
          {D::Note, "txtNote", "Note:", C, 460},
          {D::Termine, "txtTermine", "Termine di consegna concordato:", C, 220},
          {D::Luogo, "txtLuogo", "Luogo di consegna:", C, 240},
          {D::Interno, "txtInterno", "Interno:", C, 100},
          {D::Piano, "txtPiano", "Piano:", C, 100},
          {D::Scala, "txtScala", "Scala:", C, 100},
          {D::Pagamento, "txtPagamento", "Modalità di pagamento:", C, 300},
          {D::Prezzo, "txtPrezzo", "Prezzo totale:", C, 110, Regola::Importo},
          {D::Acconto, "txtAcconto", "Acconto:", C, 110, Regola::Importo},
          {D::Saldo, "txtSaldo", "Saldo:", C, 110, Regola::Importo},
          {D::Vettore, "txtVettore", "Vettore:", C, 220},
          {D::Garanzie, "txtGaranzie", "Garanzie:", C, 220},
          {D::Esclusi, "txtEsclusi", "Servizi esclusi:", C, 220},
          {D::Trasporto, "txtTrasporto", "Trasporto:", C, 220},
          {D::Assistenza, "txtAssistenza", "Assistenza:", C, 220},
          {D::Orari, "txtOrari", "Orari di apertura:", C, 220},
          {D::Montaggio, "txtMontaggio", "Montaggio:", C, 220},
          {D::Persona, "txtPersona", "Persona di contatto:", C, 220},
          {D::Scadenza, "txtScadenza", "Scadenza preventivo:", C, 220},
      },
      {
          {"txtNumero", "Attenzione: è obbligatorio indicare il numero progressivo attribuito al preventivo."},
          {"txtData", "Attenzione: è obbligatorio indicare la data di emissione del preventivo."},
          {"txtVenditore", "Attenzione: è obbligatorio indicare il venditore."},
          {"txtCognome", "Attenzione: è obbligatorio indicare il cognome del cliente."},
          {"txtNome", "Attenzione: è obbligatorio indicare il nome del cliente."},
          {"txtOggetto", "Attenzione: è obbligatorio indicare l'oggetto della compravendita."},
          {"txtQuant01", "Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa ai "
                         "beni e servizi forniti."},
          {"txtDescBene01", "Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea "
                            "relativa ai beni e servizi forniti."},
          {"txtPrezzoUni01", "Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea "
                             "relativa ai beni e servizi forniti."},
      },
      {{"txtVenditore", "Venditore"}, {"txtIndirizzoVen", "Indirizzo"}, {"txtTelVen", "Telefono"}},
      QStringLiteral("preventivi"),
      {
          {"impCliente", "TfrmTrovaClienti", "preventivi", ApriConTag<TfrmTrovaClienti>},
          {"impData", "TfrmCalendario", "preventivi_data",
           [](Editor &editor, const QString &tag) { ScegliData(&editor, tag); }},
          {"btnCodFisc", "TfrmCodFisc", "",
           [](Editor &editor, const QString &) {
             ControllaCodiceFiscale(&editor, Trim(editor.campo(QStringLiteral("txtCodFisc"))->text()));
           }},
          {"btnLogo", "TfrmLogo", "", Apri<TfrmLogo>},
          {"cmdGuida", "TfrmGuida", "", [](Editor &editor, const QString &) { GuidaPreventivi::Apri(&editor); }},
          {"txtEsenz", "TfrmImpEsenzioneIvaPre", "esenz_preventivi_", ApriConTag<TfrmImpEsenzioneIvaPre>},
          {"impLinea", "TfrmImportaMagazzinoPre", "linea", ApriConTag<TfrmImportaMagazzinoPre>},
          {"cmdTrova", "TfrmTrovaPreventivi", "preventivi", ApriConTag<TfrmTrovaPreventivi>},
          {"cmdEsporta", "TfrmExpPreventivi", "", Apri<TfrmExpPreventivi>},
          {"cmdStampaFronte", "TfrmStampaPreventivo_Fronte", "", Apri<TfrmStampaPreventivo_Fronte>},
          {"cmdStampaRetro", "TfrmStampaPreventivo_Retro", "", Apri<TfrmStampaPreventivo_Retro>},
      },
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
          {"cmdGuida", "Visualizza la guida in linea."},
          {"cmdEsci", "Esci da questa schermata di lavoro."},
          {"btnLogo", "Carica il logo della Ditta emittente."},
          {"impData", "Seleziona una data dal calendario."},
          {"btnCondizioni", "Visualizza la sezione relativa ai dati del cliente e alle condizioni concordate."},
          {"btnBeni", "Visualizza la sezione relativa ai dati dei beni e servizi."},
          {"impCliente", "Importa i dati dall'archivio anagrafico dei clienti."},
          {"btnCodFisc", "Controlla il codice fiscale."},
          {"btnIndietro", "Visualizza la pagina precedente dell'elenco dei beni e servizi."},
          {"btnAvanti", "Visualizza la pagina successiva dell'elenco dei beni e servizi."},
          {"btnCalcolaTotFattura", "Calcola il totale degli importi in fattura IVA inclusa."},
          {"impLinea", "Importa i dati dal magazzino."},
      },
  };
}

TfrmPreventivi::TfrmPreventivi(QWidget *owner) : LineDocumentEditor(Famiglia(), owner) {}
