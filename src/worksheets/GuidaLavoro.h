#pragma once
// The help pages of the work sheets: the page of the work-sheet menu and of the editor,
// the export's and the summary's.
#include <QString>

class QWidget;

namespace GuidaLavoro {
extern const QString kTitolo;
QString Testo();
// The pages of the export and of the summary.
extern const QString kTitoloEsporta, kTitoloRiepilogo;
QString Esporta();
QString Riepilogo();

// The help dialog with a page (by default the menu's and the editor's), owned by `owner`.
void Apri(QWidget *owner, const QString &titolo = kTitolo, const QString &testo = Testo());
}  // namespace GuidaLavoro
