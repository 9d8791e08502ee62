#pragma once
// The data check's last stages, without widgets: the transmitter's tax code and progressive,
// then the rules that keep out of the e-invoice file every value its schema would refuse.
// Each rule is tested only where the file writes its element, in the order of the file, and
// names the value to show. "Crea file XML" writes the very invoice a passed check passed.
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
// summary amounts, which no one types, show the first line's quantity. Control characters are refused in
// every value. A line with a rate of zero is refused, naming the line: the file writes a
// rated line without a nature. At least one summary row must hold an amount.
std::optional<Arresto> Conformita(const DatiFattura &dati);

}  // namespace ConformitaFattura
