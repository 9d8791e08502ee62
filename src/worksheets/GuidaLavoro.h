#pragma once
// The help page of the work sheets, shown by the work-sheet menu and by the editor.
#include <QString>

class QWidget;

namespace GuidaLavoro {
extern const QString kTitolo;
QString Testo();
// The help dialog with this page, owned by `owner`.
void Apri(QWidget *owner);
}  // namespace GuidaLavoro
