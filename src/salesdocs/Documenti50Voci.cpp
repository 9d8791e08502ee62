/*
 * Tables that describe the editor of the 50-line sales documents: header and delivery fields
 * (record field, control, caption, area, width, input rule, optional opening control), required
 * fields with their messages, seller keys, the dialogs each control opens, and tooltips. The
 * parameters let each document supply its own number caption, place caption, messages and caller
 * tags, while the rest is shared.
 */
#include "salesdocs/Documenti50Voci.h"

#include "common/DocumentoVenditaRecord.h"
#include "common/Text.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/TfrmCalendario.h"
#include "dialogs/TfrmLogo.h"
#include "registries/TfrmTrovaClienti.h"
#include "salesdocs/GuidaPreventivi.h"

namespace Documenti50Voci {
namespace {
using D = DocumentoVenditaCampi;
using Dove = Famiglia::Dove;
using Regola = Famiglia::Regola;
using Editor = LineDocumentEditor;
}  // namespace

std::vector<Famiglia::CampoTestata> Testata(const char *numero) {
  const Dove I = Dove::Intestazione, C = Dove::Condizioni;
  return {
      {D::Numero, "txtNumero", numero, I, 120, Regola::Codice},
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
  };
}

std::vector<Famiglia::CampoTestata> Consegna(const char *luogo) {
  const Dove C = Dove::Condizioni;
  return {
      {D::Luogo, "txtLuogo", luogo, C, 240},
      {D::Interno, "txtInterno", "Interno:", C, 100},
      {D::Piano, "txtPiano", "Piano:", C, 100},
      {D::Scala, "txtScala", "Scala:", C, 100},
      {D::Pagamento, "txtPagamento", "Modalità di pagamento:", C, 300},
      {D::Prezzo, "txtPrezzo", "Prezzo totale:", C, 110, Regola::Importo},
      {D::Acconto, "txtAcconto", "Acconto:", C, 110, Regola::Importo},
      {D::Saldo, "txtSaldo", "Saldo:", C, 110, Regola::Importo},
      {D::Vettore, "txtVettore", "Vettore:", C, 220},
  };
}

// The required fields are listed in a fixed order. proprio, the document's own entry, sits between
// the customer's name and the first line's fields.
std::vector<Famiglia::Obbligatorio> Obbligatori(const char *numero, const char *data, const char *venditore,
                                                Famiglia::Obbligatorio proprio) {
  return {
      {"txtNumero", numero},
      {"txtData", data},
      {"txtVenditore", venditore},
      {"txtCognome", "Attenzione: è obbligatorio indicare il cognome del cliente."},
      {"txtNome", "Attenzione: è obbligatorio indicare il nome del cliente."},
      proprio,
      {"txtQuant01", "Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa ai "
                     "beni e servizi forniti."},
      {"txtDescBene01", "Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea "
                        "relativa ai beni e servizi forniti."},
      {"txtPrezzoUni01", "Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea "
                         "relativa ai beni e servizi forniti."},
  };
}

std::vector<Famiglia::ChiaveVenditore> Venditore() {
  // Each seller control is paired with its key.
  return {{"txtVenditore", "Venditore"}, {"txtIndirizzoVen", "Indirizzo"}, {"txtTelVen", "Telefono"}};
}

std::vector<Famiglia::Apertura> Aperture(const char *tagCliente, const char *tagData) {
  // The caller tags for the customer search and calendar come from the document, so the dialog
  // knows which form to write back to.
  return {
      {"impCliente", "TfrmTrovaClienti", tagCliente, ApriConTag<TfrmTrovaClienti>},
      {"impData", "TfrmCalendario", tagData, [](Editor &editor, const QString &tag) { ScegliData(&editor, tag); }},
      {"btnCodFisc", "TfrmCodFisc", "",
       [](Editor &editor, const QString &) {
         // The check runs on the trimmed text of txtCodFisc as it stands when the button is
         // pressed.
         ControllaCodiceFiscale(&editor, Trim(editor.campo(QStringLiteral("txtCodFisc"))->text()));
       }},
      {"btnLogo", "TfrmLogo", "", ApriPerUso<TfrmLogo>},
      {"cmdGuida", "TfrmGuida", "", [](Editor &editor, const QString &) { GuidaPreventivi::Apri(&editor); }},
  };
}

std::vector<Famiglia::Suggerimento> Suggerimenti() {
  // Tooltips are keyed by control name; impLinea is the per-line import control's name without its
  // two digits.
  return {
      {"cmdGuida", "Visualizza la guida in linea."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"btnLogo", "Carica il logo della Ditta emittente."},
      {"impData", "Seleziona una data dal calendario."},
      {"btnBeni", "Visualizza la sezione relativa ai dati dei beni e servizi."},
      {"impCliente", "Importa i dati dall'archivio anagrafico dei clienti."},
      {"btnCodFisc", "Controlla il codice fiscale."},
      {"btnIndietro", "Visualizza la pagina precedente dell'elenco dei beni e servizi."},
      {"btnAvanti", "Visualizza la pagina successiva dell'elenco dei beni e servizi."},
      {"btnCalcolaTotFattura", "Calcola il totale degli importi in fattura IVA inclusa."},
      {"impLinea", "Importa i dati dal magazzino."},
  };
}
}  // namespace Documenti50Voci
