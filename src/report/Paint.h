#pragma once
// Drawing prepared pages with QPainter. The same drawing serves the printer, the
// preview, the PDF file and the preview's thumbnails.
#include <QImage>

#include "report/Prepare.h"

class QPainter;

namespace report {

// Draws the page with the painter's origin at the top-left corner inside the margins.
// The scale comes from the painter's device (its resolution), so fonts given in points
// and boxes in millimetres keep their sizes on every device.
void paintPage(QPainter &painter, const PreparedPage &page);

// The whole sheet (margins included) as a picture of `dotsPerMm` pixels per millimetre.
QImage pageImage(const PreparedReport &prepared, int pageIndex, double dotsPerMm);

}  // namespace report
