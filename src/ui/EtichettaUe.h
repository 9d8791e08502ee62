#pragma once
// The pictograms of the EU tyre label, white on dark blue: a tyre with a fuel pump (fuel
// efficiency), with a rain cloud (wet grip), with a loudspeaker (rolling noise in dB), and
// the sound waves (noise class). One drawing for each, at any size: the tyre quote's column
// heads on screen and on paper.
#include <QSize>

#include "ui/Pictures.h"

enum class EtichettaUe { Consumo, Aderenza, Rumore, Onde };

// Drawn on a 40 x 19 grid, scaled to `size` keeping its proportions and centred; the ground
// fills the whole size.
Picture PittogrammaUe(EtichettaUe kind, QSize size);
