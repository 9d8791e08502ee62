#pragma once
// The help texts of the forms, in the program's voice.
#include <QString>

namespace HelpTexts {
// Paragraphs are separated by an empty line (CR LF CR LF).
inline const QString kParagraphBreak = QStringLiteral("\r\n\r\n");

// The main menu's overview of the whole program.
inline const QString kTitoloAvvio = QStringLiteral("Uno sguardo ad Velmora.");
QString Avvio();
}  // namespace HelpTexts
