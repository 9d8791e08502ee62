/*
 * A yellow box 4 pixels larger than the field on every side. It is a child of the field's parent,
 * stacked under the field, so it shows as a border. It lets mouse events through to the widgets
 * beneath it.
 */
#include "ui/FocusRect.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int kMargin = 4;
}

FocusRect::FocusRect(QWidget *field) : QWidget(field->parentWidget()), field_(field) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void FocusRect::showAroundField() {
  // The geometry is taken again at each showing, so the box follows a field that was moved or
  // resized in the meantime.
  setGeometry(field_->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
  stackUnder(field_);
  show();
}

void FocusRect::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  QLinearGradient border(0, 0, 0, height());
  border.setColorAt(0, Qt::yellow);
  border.setColorAt(1, Qt::white);
  painter.setPen(QPen(QBrush(border), 1));
  painter.setBrush(Qt::yellow);
  // Shrinking the rectangle by one pixel keeps the 1-pixel pen's right and bottom edges inside the
  // widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
