#pragma once
// The layout of the list printout and its fill, apart from the printing (StampaLista in
// ListPrintout.h), so that they can be checked without a printer.
#include <QString>
#include <QStringList>

#include "report/Layout.h"

namespace ListPrintout {

// Report units between two rows of the list.
constexpr double kRowPitchUnits = 12.822;

// The layout as designed: A4 landscape, margins 10 mm; the band ReportTitle with
// txtTitolo, the band MasterData (one row, may split across pages) with the memo
// txtRiepilogo, the page footer Footer with txtPagina "Stampa eseguita in data [DATE]".
report::Report layout();

// txtTitolo := title; txtRiepilogo := the rows, one line each; the memo's height :=
// rows × 12.822 units and the band MasterData's := the memo's + 10 units.
void fill(report::Report &printout, const QString &title, const QStringList &rows);

}  // namespace ListPrintout
