/*
 * Creates the forms' common controls: place names each one and sets its design geometry, then the
 * font, colour, alignment or picture it needs is applied; the parent passed in owns the control.
 */
#include "ui/Layout.h"

#include <QPainter>
#include <QStyle>

#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Pictures.h"

QLabel *placeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                   const QFont &font, const QColor &colour) {
  auto *label = place(new QLabel(text, parent), name, geometry);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

QLabel *placeText(QWidget *parent, const char *name, const char *utf8Text, const QRect &geometry, int pointSize,
                  bool bold) {
  // The text is read as UTF-8 and breaks into lines at the label's width instead of running past
  // its right edge.
  QLabel *label = placeLabel(parent, name, QString::fromUtf8(utf8Text), geometry, designFont("Verdana", pointSize, bold));
  label->setWordWrap(true);
  return label;
}

QLabel *stateLabel(QWidget *parent, const char *name) {
  // No geometry is set: the label only carries a value and is hidden from creation.
  auto *label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->hide();
  return label;
}

QWidget *placeShape(QWidget *parent, const char *name, const QRect &geometry, const QColor &colour) {
  auto *shape = place(new QWidget(parent), name, geometry);
  QPalette palette = shape->palette();
  palette.setColor(QPalette::Window, colour);
  shape->setPalette(palette);
  // Without auto-fill, the Window colour set in the palette would not be painted behind a plain
  // widget.
  shape->setAutoFillBackground(true);
  return shape;
}

namespace {
// A label that paints its picture where a label paints a pixmap, inside its frame.
class PictureLabel : public QLabel {
public:
  PictureLabel(QWidget *parent, const Picture &picture) : QLabel(parent), picture_(picture) {}
  const Picture &picture() const { return picture_; }

protected:
  void paintEvent(QPaintEvent *event) override {
    // QFrame's paint draws only the frame, so QLabel's own text or pixmap painting is skipped; the
    // picture is then aligned inside the contents rectangle as the label's alignment says.
    QFrame::paintEvent(event);
    QPainter painter(this);
    picture_.paint(painter, QStyle::alignedRect(layoutDirection(), alignment(), picture_.size(), contentsRect()).topLeft());
  }

private:
  Picture picture_;
};
}  // namespace

QLabel *placePicture(QWidget *parent, const char *name, const Picture &picture, const QPoint &at) {
  return place(new PictureLabel(parent, picture), name, QRect(at, picture.size()));
}

const Picture *PictureOf(const QWidget *control) {
  // PictureLabel has no Q_OBJECT, so qobject_cast would accept any QLabel; dynamic_cast tells it
  // apart.
  if (const auto *label = dynamic_cast<const PictureLabel *>(control)) return &label->picture();
  if (const auto *button = qobject_cast<const PictureButton *>(control)) return &button->picture();
  return nullptr;
}

Edit *placeEdit(QWidget *parent, const char *name, const QRect &geometry, bool readOnly, Qt::Alignment align) {
  auto *edit = place(new Edit(parent), name, geometry);
  edit->setReadOnly(readOnly);
  edit->setAlignment(align | Qt::AlignVCenter);
  return edit;
}
