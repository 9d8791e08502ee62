// "Crea file XML": the six header checks, the guard against an invoice the data check did
// not pass, the save dialog, then the whole file written at once.
#include "common/SafeFile.h"
#include "common/Text.h"
#include "einvoice/ConformitaFattura.h"
#include "einvoice/DatiFattura.h"
#include "einvoice/FatturaXml.h"
#include "einvoice/TfrmFattureXML.h"
#include "ui/Services.h"

namespace {

// The header fields the file cannot go without, checked first: not empty once trimmed.
struct Obbligatorio {
  Edit *TfrmFattureXML::*campo;
  const char *messaggio;
};

const Obbligatorio kObbligatori[] = {
    {&TfrmFattureXML::txtTipoDocumento, "Attenzione: è obbligatorio indicare la tipologia di documento."},
    {&TfrmFattureXML::txtNumero, "Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento."},
    {&TfrmFattureXML::txtData, "Attenzione: è obbligatorio indicare la data di emissione del documento."},
    {&TfrmFattureXML::txtDivisa,
     "Attenzione: è obbligatorio indicare il tipo di valuta utilizzata per esprimere gli importi."},
};

const char kNonControllata[] =
    "Attenzione: la fattura deve superare il controllo dei dati prima di creare il file XML.\n\r\n\r"
    "Premere di nuovo il pulsante Controlla dati inseriti.";
const char kNonScritto[] =
    "Attenzione: il sistema non permette di creare il file XML.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella scelta.";

}  // namespace

void TfrmFattureXML::btnCreaXMLClick() {
  commitFocusedField();  // a field still being typed in is read as completed
  for (const Obbligatorio &o : kObbligatori) {
    if (!Trim((this->*o.campo)->text()).isEmpty()) continue;
    msg::warning(QString::fromUtf8(o.messaggio));
    (this->*o.campo)->setFocus();
    return;
  }
  // Then the transmitter's code and progressive by their length, as the data check has them.
  if (const std::optional<RiepilogoIva::Arresto> arresto =
          ConformitaFattura::ControllaTrasmittente(txtCodFiscTra->text(), txtProgressivo->text()))
    return mostraArresto(*arresto);
  // Only the invoice the data check passed is written, as it passed it: any change to a
  // control it read has forgotten it since. The transmitter is the one shown now.
  if (!datiControllati_) {
    msg::warning(QString::fromUtf8(kNonControllata));
    btnCreaXML->setEnabled(false);
    btnControlloDati->setFocus();
    return;
  }
  DatiFattura dati = *datiControllati_;
  dati.codFiscTra = txtCodFiscTra->text();
  dati.progressivo = txtProgressivo->text();
  if (const std::optional<RiepilogoIva::Arresto> arresto = ConformitaFattura::ConformitaTrasmittente(dati))
    return mostraArresto(*arresto);

  lblNumVoce->setText(QStringLiteral("1"));
  const QString proposto =
      QStringLiteral("IT") + Trim(dati.codFiscTra) + QLatin1Char('_') + Trim(dati.progressivo) + ".xml";
  const QString percorso = services().files->saveFile(this, QString(), QStringLiteral("File XML (*.xml)|*.xml"),
                                                      proposto, QStringLiteral("XML"));
  if (percorso.isEmpty()) return;
  const FatturaXml::File file = FatturaXml::Scrivi(dati);
  lblNumVoce->setText(QString::number(file.linee));
  if (!WriteFileAtomically(percorso, file.bytes)) msg::warning(QString::fromUtf8(kNonScritto));
}
