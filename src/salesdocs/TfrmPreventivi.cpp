#include "salesdocs/TfrmPreventivi.h"

#include "common/DocumentoVenditaRecord.h"

namespace {
using D = DocumentoVenditaCampi;
using Dove = FamigliaDocumento::Dove;
using Regola = FamigliaDocumento::Regola;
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
          {D::Data, "txtData", "Data emissione:", I, 100, Regola::Data},
          {D::Venditore, "txtVenditore", "Ditta emittente:", I, 260},
          {D::IndirizzoVen, "txtIndirizzoVen", "Indirizzo:", I, 260},
          {D::TelVen, "txtTelVen", "Tel.", I, 150},
          {D::Cognome, "txtCognome", "Cognome:", C, 200},
          {D::Nome, "txtNome", "Nome:", C, 200},
          {D::Ditta, "txtDitta", "Denominazione Ditta:", C, 250},
          {D::Recapito, "txtRecapito", "Telefono preferenziale:", C, 200},
          {D::IndirizzoRes, "txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", C, 300},
          {D::ProvRes, "txtProvRes", "Prov.", C, 40, Regola::Codice},
          {D::ComuneRes, "txtComuneRes", "Comune di residenza:", C, 200},
          {D::CapRes, "txtCapRes", "CAP:", C, 60},
          {D::CodFisc, "txtCodFisc", "Codice fiscale:", C, 170, Regola::Codice},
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
      QStringLiteral("esenz_preventivi_"),
      QStringLiteral("linea"),
      QStringLiteral("preventivi"),
      QStringLiteral("preventivi_data"),
      {QStringLiteral("Visualizza il primo preventivo in archivio."),
       QStringLiteral("Visualizza il preventivo precedente in archivio."),
       QStringLiteral("Visualizza il preventivo successivo in archivio."),
       QStringLiteral("Visualizza l'ultimo preventivo in archivio.")},
      QStringLiteral("Prepara la schermata per l'emissione di un nuovo preventivo."),
      QStringLiteral("Salva in archivio il preventivo corrente."),
      QStringLiteral("Imposta il numero iniziale per la numerazione dei preventivi."),
  };
}

TfrmPreventivi::TfrmPreventivi(QWidget *owner) : LineDocumentEditor(Famiglia(), owner) {}
