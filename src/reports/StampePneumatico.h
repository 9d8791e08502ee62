#pragma once
// The two printouts of a tyre card, as designed: the A4 receipt of deposit or mounting
// for the customer ("Scheda Pneumatico") and the label of bank-card size, 86 by 54 mm at
// the top-left corner of an A4 sheet, tied to the stored tyre ("Etichetta Pneumatico").
// Every value object is named as the editor's control it shows (txtMarca ...); the
// receipt's txtDeposito and txtOraStampa and its picture imgLogo have no such control.
#include <QString>
#include <QStringList>

#include "report/Layout.h"

namespace StampePneumatico {

report::Report Ricevuta();
report::Report Etichetta();

// The value objects each printout fills with the trimmed text of the editor's control
// of the same name, in the order they are filled.
QStringList CampiRicevuta();
QStringList CampiEtichetta();

}  // namespace StampePneumatico
