/*
 * Describes the spreadsheet export of work sheets as data for the shared export dialog: the title,
 * the archive, the file name, the sheet heading, the columns and the help page. Each column gives
 * its control, its header, the record fields joined into it, two widths and an editable flag. The
 * archive is the one the editor has open when the dialog is constructed.
 */
#include "worksheets/TfrmExpLavoro.h"

#include "common/SchedaLavoroRecord.h"
#include "worksheets/FormeLavoro.h"
#include "worksheets/GuidaLavoro.h"
#include "worksheets/TfrmLavoro.h"

namespace {
using L = SchedaLavoroFields;
// Names the flag's true value so the column table reads clearly; the last six columns set it, and
// the number column passes false explicitly.
constexpr bool Modificabile = true;

ExportConfig Esporta() {
  // The invoice column joins Fattura and TotFattura with " € " between them, for example "12/2020
  // € 150,00". The number column alone carries one more trailing text after its flag.
  return {" Esporta archivio Schede di Lavoro in Microsoft Excel",
          formeLavoro().frmLavoro->archivioAperto(),
          "Schede_di_Lavoro.xls",
          "Riepilogo Schede di Lavoro",
          {
              {"colNumScheda", "Scheda n.", {L::NumScheda}, 160, 160, false, "Scheda di Lavoro n."},
              {"colData", "Data emissione", {L::Data}, 120, 120},
              {"colPagamento", QString::fromUtf8("Modalità di pagamento"), {L::Pagamento}, 250, 250},
              {"colMarca", "Marca e modello veicolo", {L::Marca}, 250, 250},
              {"colTarga", "Targa", {L::Targa}, 200, 200},
              {"colCarburante", "Livello carburante", {L::Carburante}, 200, 200},
              {"colKm", "Km percorsi", {L::Km}, 200, 200},
              {"colTagliando", "Scadenza tagliando", {L::Tagliando}, 200, 200},
              {"colOlio", "Livelli olio", {L::Olio}, 250, 250},
              {"colCliente", "Cognome e nome Cliente", {L::Cliente}, 250, 250},
              {"colCodFisc", "Codice fiscale", {L::CodFisc}, 200, 250},
              {"colRecapito", "Telefono preferenziale", {L::Recapito}, 250, 250},
              {"colIndirizzoRes", QString::fromUtf8("Indirizzo e città"), {L::IndirizzoRes}, 300, 300},
              {"colDataAccetta", "Data accettazione veicolo", {L::DataAccetta}, 200, 250},
              {"colLuogo", "Luogo intervento", {L::Luogo}, 250, 250},
              {"colMeccanico", "Meccanico esecutore", {L::Meccanico}, 250, 250},
              {"colAnomalie", "Anomalie segnalate dal Cliente", {L::Anomalie}, 350, 400},
              {"colControlli", "Controlli effettuati", {L::Controlli}, 350, 400},
              {"colLavori", "Lavori eseguiti", {L::Lavori}, 350, 400},
              {"colRicambi", "Ricambi e materiali utilizzati", {L::Ricambi}, 350, 400, Modificabile},
              {"colRaccomandazioni", "Raccomandazioni per il Cliente", {L::Raccomandazioni}, 350, 400, Modificabile},
              {"colStato", "Stato dei lavori", {L::Stato}, 250, 250, Modificabile},
              {"colAnnotazioni", "Annotazioni", {L::Annotazioni}, 350, 400, Modificabile},
              {"colFattura", "Estremi ricevuta o fattura", {L::Fattura, " € ", L::TotFattura}, 250, 250,
               Modificabile},
              {"colDataRiconsegna", "Data riconsegna veicolo", {L::DataRiconsegna}, 200, 250, Modificabile},
          },
          GuidaLavoro::kTitoloEsporta,
          GuidaLavoro::Esporta()};
}
}  // namespace

TfrmExpLavoro::TfrmExpLavoro(QWidget *owner) : ExportDialog(Esporta(), owner) {}
