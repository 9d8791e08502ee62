#pragma once
// The help texts of the forms, in the program's voice.
#include <QString>

#include "dialogs/HelpGuide.h"

namespace HelpTexts {
// The main menu's overview of the whole program.
inline const QString kTitoloAvvio = QStringLiteral("Uno sguardo ad Velmora.");
QString Avvio();
}  // namespace HelpTexts
