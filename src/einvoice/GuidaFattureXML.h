#pragma once
// The guide of the e-invoice application, shown by the invoice editor and by the
// e-invoice menu: one text, its paragraphs parted by an empty line; and the page of the
// invoice export. Each title with its text is also a chapter of the user guide (Guida.pdf).
#include <QString>
#include <QStringList>

class QWidget;

namespace GuidaFattureXML {
extern const QString kTitolo;
// The 37 paragraphs in order, and the whole guide they make.
QStringList Paragrafi();
QString Testo();
// The page of the invoice export.
extern const QString kTitoloEsporta;
QString Esporta();
// The pages of the income summary and of the turnover charts.
extern const QString kTitoloRiepilogo, kTitoloStatistiche;
QString Riepilogo();
QString Statistiche();
// The help dialog with this guide, owned by `owner`.
void Apri(QWidget *owner);
}  // namespace GuidaFattureXML
