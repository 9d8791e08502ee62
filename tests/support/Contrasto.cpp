/*
 * Rates text contrast: Luminanza weights linearised sRGB channels, Contrasto divides two
 * luminances, and ContrastoSulloSfondo checks every background pixel behind a control.
 */
#include "support/Contrasto.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
double Luminanza(const QColor &colour) {
  const auto lineare = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineare(colour.redF()) + 0.7152 * lineare(colour.greenF()) + 0.0722 * lineare(colour.blueF());
}
}  // namespace

double Contrasto(const QColor &first, const QColor &second) {
  const double a = Luminanza(first), b = Luminanza(second);
  // The 0.05 offset keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double ContrastoSulloSfondo(QWidget *control) {
  QWidget *window = control->window();
  const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
  const bool visible = control->isVisible();
  // Hidden so the grab shows only the background; its former visibility is put back.
  control->hide();
  const QImage behind = window->grab(place).toImage();
  control->setVisible(visible);
  const QColor text = control->palette().color(QPalette::WindowText);
  // Starts at the highest ratio; an empty control returns 21.
  double lowest = 21;
  for (int y = 0; y < behind.height(); ++y)
    for (int x = 0; x < behind.width(); ++x) lowest = std::min(lowest, Contrasto(text, behind.pixelColor(x, y)));
  return lowest;
}
