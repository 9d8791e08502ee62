#pragma once
// The data check's last stages, without widgets: the transmitter's tax code and progressive,
// then the rules that keep out of the e-invoice file every value its schema would refuse.
// Each rule is tested only where the file writes its element, in the order of the file, and
// names the control to show. A passed check keeps the invoice it passed for "Crea file XML".
#include <QString>
#include <optional>

#include "einvoice/DatiFattura.h"
#include "einvoice/RiepilogoIva.h"

namespace ConformitaFattura {

// A failed check, as the summary's.
using RiepilogoIva::Arresto;

// The transmitter check: the tax code of at least 11 characters, then the progressive of at
// least 5, both counted as the fields hold them (blanks count). Only the first failure.
std::optional<Arresto> ControllaTrasmittente(const QString &codFiscTra, const QString &progressivo);

// The conformity rules on the two transmitter fields alone (the XML writer's guard).
std::optional<Arresto> ConformitaTrasmittente(const DatiFattura &dati);

// Every conformity rule in the order of the file: the first value the file could not take.
// Its message reads 'Attenzione: il contenuto del campo "<caption>" non è accettato nella
// fattura elettronica: <why>.'; a line's caption ends "(linea NN)", and the totals and
// summary amounts, which no one types, show txtQuant01. Control characters are refused in
// every value. A line with a rate of zero is refused, naming the line: the file writes a
// rated line without a nature. At least one summary row must hold an amount.
std::optional<Arresto> Conformita(const DatiFattura &dati);

// The invoice a passed data check kept, less the transmitter fields. Every run forgets it
// first; "Crea file XML" writes only the invoice it still matches.
class DatiControllati {
public:
  void dimentica() { dati_.reset(); }
  void conserva(const DatiFattura &dati) { dati_ = dati.senzaTrasmittente(); }
  bool presenti() const { return dati_.has_value(); }
  // True when a passed check kept exactly this invoice (its transmitter fields aside).
  bool corrisponde(const DatiFattura &dati) const { return dati_ && *dati_ == dati.senzaTrasmittente(); }

private:
  std::optional<DatiFattura> dati_;
};

}  // namespace ConformitaFattura
