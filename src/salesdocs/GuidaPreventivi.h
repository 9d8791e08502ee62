#pragma once
// The help page of the sales documents, shown by their menu and by each of their editors.
#include <QString>

class QWidget;

namespace GuidaPreventivi {
extern const QString kTitolo, kTitoloEsporta, kTitoloEsportaDDT;
QString Testo();
// The pages of the quotes' and of the transport documents' spreadsheet exports.
QString Esporta();
QString EsportaDDT();
// The page of the 30-line transport documents' spreadsheet export.
extern const QString kTitoloEsportaDDTBrevi;
QString EsportaDDTBrevi();
// The page of the 30-line quotes' spreadsheet export, under the title kTitoloEsporta.
QString EsportaPreventiviBrevi();
// The help dialog with this page, owned by `owner`.
void Apri(QWidget *owner);
}  // namespace GuidaPreventivi
