#pragma once
// The help pages of the maintenance schedule: the editor, the whole-year export and
// the three views of deadlines. Paragraphs are joined by CR LF CR LF.
#include <QString>

namespace GuidaScadenzario {
extern const QString kTitoloEditor, kTitoloEsporta, kTitoloViste;
QString Editor();
QString Esporta();
QString Viste();
// The last two paragraphs of the export's page (the grid, then saving the file), which
// every export of a whole archive repeats.
QString PassiEsportazione();
}  // namespace GuidaScadenzario
