#pragma once
// What every help text and the help dialog share: how paragraphs are separated, and the
// user guide the dialog's link opens, shipped in the program folder. Each application
// keeps its help pages, a title constant and a text function each, in a help-text file of
// its own; a help button shows its pair in TfrmGuida (InfoDialogs.h).
#include <QString>

namespace HelpTexts {
// Paragraphs are separated by an empty line (CR LF CR LF).
inline const QString kParagraphBreak = QStringLiteral("\r\n\r\n");
}  // namespace HelpTexts

namespace GuidaUtente {
inline const QString kFile = QStringLiteral("Guida.pdf");
inline const QString kTitolo = QStringLiteral("Guida all'utilizzo del software");
}  // namespace GuidaUtente
