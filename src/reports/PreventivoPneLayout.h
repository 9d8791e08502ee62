#pragma once
// The tyre quote on paper, as designed ("Preventivo pneumatici", A4 portrait, margins
// 10 mm, every object placed on the page in mm): the logo, the number box, issuer and
// customer, references and payment box, the note, the thirty tyre lines under their heads
// and the four label pictograms, the totals, the vehicle box and the footer. Texts are
// Arial, one line cut at their box's edge; the filled ones are named as the editor's
// control they show (txtNumFatt, txtQuant07, ...). Boxes are rectangle objects.
#include <QString>

#include "report/Layout.h"

namespace PreventivoPneLayout {

constexpr int kRighe = 30;

// txtTotFattura prints its "<b>...</b>" in bold; txtNumFatt too when numeroInGrassetto
// (print and preview), else it prints as written (the PDF).
report::Report Documento(bool numeroInGrassetto);

// The top of line n's row: 88 mm for line 1, 5 mm lower for each next line.
constexpr double TopRiga(int n) { return 88.0 + 5.0 * (n - 1); }

}  // namespace PreventivoPneLayout
