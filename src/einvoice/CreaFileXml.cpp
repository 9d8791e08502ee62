// "Crea file XML": the six header checks, the guard against an invoice the data check did
// not pass, the save dialog, then the whole file written at once.
#include <QFileInfo>

#include "common/SafeFile.h"
#include "common/Text.h"
#include "einvoice/DatiFattura.h"
#include "einvoice/FatturaXml.h"
#include "einvoice/GuardiaXml.h"
#include "einvoice/TfrmFattureXML.h"
#include "ui/Services.h"

namespace {

// A header field the file cannot go without: its trimmed text must not be empty, or its
// text must be at least `minimo` characters long.
struct Obbligatorio {
  Edit *TfrmFattureXML::*campo;
  int minimo;  // 0: not empty once trimmed
  const char *messaggio;
};

const Obbligatorio kObbligatori[] = {
    {&TfrmFattureXML::txtTipoDocumento, 0, "Attenzione: è obbligatorio indicare la tipologia di documento."},
    {&TfrmFattureXML::txtNumero, 0,
     "Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento."},
    {&TfrmFattureXML::txtData, 0, "Attenzione: è obbligatorio indicare la data di emissione del documento."},
    {&TfrmFattureXML::txtDivisa, 0,
     "Attenzione: è obbligatorio indicare il tipo di valuta utilizzata per esprimere gli importi."},
    {&TfrmFattureXML::txtCodFiscTra, 11, "Attenzione: il codice fiscale del soggetto trasmittente non è corretto."},
    {&TfrmFattureXML::txtProgressivo, 5,
     "Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici."},
};

const char kNonControllata[] =
    "Attenzione: la fattura deve superare il controllo dei dati prima di creare il file XML.\n\r\n\r"
    "Premere di nuovo il pulsante Controlla dati inseriti.";
const char kNonScritto[] =
    "Attenzione: il sistema non permette di creare il file XML.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella scelta.";

}  // namespace

void TfrmFattureXML::btnCreaXMLClick() {
  for (const Obbligatorio &o : kObbligatori) {
    Edit *campo = this->*o.campo;
    const bool manca = o.minimo ? campo->text().size() < o.minimo : Trim(campo->text()).isEmpty();
    if (!manca) continue;
    msg::warning(QString::fromUtf8(o.messaggio));
    campo->setFocus();
    return;
  }
  // Only the invoice the data check passed, as it passed it, is written.
  const DatiFattura dati = LeggiDatiFattura(*this);
  if (GuardiaXml::DatiControllati(*this) != dati.senzaTrasmittente()) {
    msg::warning(QString::fromUtf8(kNonControllata));
    btnCreaXML->setEnabled(false);
    btnControlloDati->setFocus();
    return;
  }
  if (const std::optional<GuardiaXml::Rifiuto> rifiuto = GuardiaXml::ControllaTrasmittente(dati)) {
    msg::warning(rifiuto->messaggio);
    findChild<QWidget *>(rifiuto->campo)->setFocus();
    return;
  }

  lblNumVoce->setText(QStringLiteral("1"));
  const QString proposto =
      QStringLiteral("IT") + Trim(txtCodFiscTra->text()) + QLatin1Char('_') + Trim(txtProgressivo->text()) + ".xml";
  const QString percorso = services().files->saveFile(this, QString(), QStringLiteral("File XML (*.xml)|*.xml"),
                                                      proposto, QStringLiteral("XML"));
  if (percorso.isEmpty()) return;
  const FatturaXml::File file = FatturaXml::Scrivi(dati);
  lblNumVoce->setText(QString::number(file.linee));
  if (!WriteFileAtomically(percorso, file.bytes)) msg::warning(QString::fromUtf8(kNonScritto));
}
