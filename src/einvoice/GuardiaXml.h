#pragma once
// What "Crea file XML" asks of the data check before it writes a file: the invoice data
// its last passed run kept, and its conformity rules on the two transmitter fields.
#include <QString>
#include <optional>

#include "einvoice/DatiFattura.h"

class TfrmFattureXML;

namespace GuardiaXml {

// A refused value: the check's message and the control to show.
struct Rifiuto {
  QString messaggio;
  QString campo;
};

// The data (less the transmitter) of the editor's last passed check; none when no check
// has passed since the last run of the check.
std::optional<DatiFattura> DatiControllati(const TfrmFattureXML &editor);
// The conformity rules on txtCodFiscTra and txtProgressivo; none when both pass.
std::optional<Rifiuto> ControllaTrasmittente(const DatiFattura &dati);

}  // namespace GuardiaXml
