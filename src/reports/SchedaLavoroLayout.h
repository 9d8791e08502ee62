#pragma once
// The two pages of a work sheet, as designed (repDocumento, "Scheda di Lavoro", A4
// portrait, margins 10 mm): the sheet with its acceptance, work and return sections, and
// the detailed sheet with the grid of the twenty lines of products and services. Both
// share the header (logo, number and payment boxes, customer and vehicle sections) and
// the bottom (notes, privacy note, footer). Every text object is Arial 8 pt unless the
// tables say otherwise, 4 mm high, one line cut at its right edge; the filled objects hold
// design texts until the work-sheet print fills them. No object takes bold tags.
#include <QString>

#include "report/Layout.h"

namespace SchedaLavoroLayout {

constexpr int kRighe = 20;

// The work sheet: txtNumScheda ... txtCalce, the logo frame imgLogo (79 × 39 mm at the
// top-left corner of the printable area).
report::Report Documento();
// The detailed sheet: the same header to y 89 mm, its own lower row of the box at 89
// (txtOlio, txtDataAccetta, txtDataRiconsegna), the grid with the objects txtQuant01 ...
// txtPercSconto20, then the same bottom.
report::Report Dettagliato();

}  // namespace SchedaLavoroLayout
