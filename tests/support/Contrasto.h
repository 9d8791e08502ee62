#pragma once
// How well a text stands out from what is behind it, as a person reading it sees it.
#include <QColor>

class QWidget;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), by their
// relative luminance.
double Contrasto(const QColor &first, const QColor &second);

// The lowest contrast between the control's text colour and what its window draws behind
// it: the window grabbed with the control hidden, every pixel of the control's place.
double ContrastoSulloSfondo(QWidget *control);
