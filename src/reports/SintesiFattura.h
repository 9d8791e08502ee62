#pragma once
// The courtesy copy of an electronic invoice ("Sintesi fattura elettronica"): two A4
// portrait pages, margins 10 mm, whatever the invoice holds. Page 1 (band Page1): the logo,
// the document box, the issuer, the customer and the other data, the note that the copy
// has no fiscal value; page 2 (band Page2): the back page of the 50-line documents, the
// fifty lines and the three totals (RetroDocumento's objects, filled by its Riempi). Every
// object stands at a fixed place; boxes and bars are rectangle objects. The filled objects
// are named as the editor's controls whose text they show first.
#include <QImage>

#include "report/Layout.h"

class QWidget;

namespace SintesiFattura {

// The layout as designed, placeholders in the filled objects ("TIPO DOCUMENTO", "Quant.",
// "---", nothing in the others).
report::Report Layout();

// The layout filled from the invoice editor as it stands: every value the trimmed texts
// of its controls with the joining texts between them, printed even around empty fields;
// the amounts and totals followed by one blank; the logo in its frame.
report::Report Compila(const QWidget &editor, const QImage &logo);

}  // namespace SintesiFattura
