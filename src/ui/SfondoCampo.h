#pragma once
// The look of the document editors' header fields: an alice-blue face with a 1-pixel
// sky-blue border, yellow while the field has the focus, from the field's first show.
// The colour is the field's own face, drawn under its text and taking no mouse input,
// so entering and leaving a field any number of times leaves nothing behind.
#include <QColor>

class QLineEdit;

namespace SfondoCampo {
const QColor kNormale(0xFFF0F8FF);   // alice blue
const QColor kAttivo(0xFFFFFF00);    // yellow, while focused
const QColor kBordo(0xFF87CEEB);     // sky blue
}  // namespace SfondoCampo

void EvidenziaSfondo(QLineEdit *field);
