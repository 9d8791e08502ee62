#pragma once
// The printout of a list dialog's rows: A4 landscape, the title band, the rows in a
// fixed-width font (the body runs over as many pages as it needs) and the footer with
// the print date on every page. Goes through the print dialog like every print.
#include <QString>
#include <QStringList>

class QWidget;

// `footer`, when given, replaces the footer's design text; [DATE] and [TIME] in it become
// the time of printing.
void StampaLista(QWidget *owner, const QString &title, const QStringList &rows, const QString &footer = QString());
