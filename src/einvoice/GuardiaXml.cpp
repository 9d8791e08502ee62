// Provisional: until the data check keeps its data, no file passes the guard.
#include "einvoice/GuardiaXml.h"

namespace GuardiaXml {

std::optional<DatiFattura> DatiControllati(const TfrmFattureXML &) { return std::nullopt; }

std::optional<Rifiuto> ControllaTrasmittente(const DatiFattura &) { return std::nullopt; }

}  // namespace GuardiaXml
