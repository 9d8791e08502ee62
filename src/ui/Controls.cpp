/*
 * Implements small widget helpers. The hint text and the hint-background flag are stored as
 * dynamic Qt properties on any widget. Button is clicked by Enter and emits mouseDown on press;
 * PictureButton draws its picture scaled to its rectangle, darkened while held. LinkText turns
 * orange while pressed and emits clicked on a release inside it, including through the picture
 * buttons attached to it.
 */
#include "ui/Controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr char kHintProperty[] = "velmoraHint";
constexpr char kBackgroundProperty[] = "velmoraHintBackground";
}

void setHint(QWidget *control, const QString &hint) { control->setProperty(kHintProperty, hint); }

void setHintBackground(QWidget *control, bool background) { control->setProperty(kBackgroundProperty, background); }

// An explicit mark decides first. Otherwise only the exact classes QWidget, QFrame and QGroupBox
// count, so a QLabel, although derived from QFrame, is not a background unless marked.
bool isHintBackground(const QWidget *control) {
  const QVariant marked = control->property(kBackgroundProperty);
  if (marked.isValid()) return marked.toBool();
  const QMetaObject *kind = control->metaObject();
  return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
         kind == &QGroupBox::staticMetaObject;
}

QString hintOf(const QWidget *control) {
  const QVariant hint = control->property(kHintProperty);
  // An unset hint reads as a null QString.
  return hint.isValid() ? hint.toString() : QString();
}

Button::Button(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);  // Enter belongs to the field chains, not to a default button
  setDefault(false);
}

void Button::keyPressEvent(QKeyEvent *event) {
  // Both the main Return key and the keypad Enter click, and the key is not passed on to
  // QPushButton.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void Button::mousePressEvent(QMouseEvent *event) {
  // A disabled button emits nothing, but the press still goes to QPushButton.
  if (isEnabled()) emit mouseDown();
  QPushButton::mousePressEvent(event);
}

PictureButton::PictureButton(QWidget *parent, const Picture &picture) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setPicture(picture);
}

void PictureButton::setPicture(const Picture &picture) {
  picture_ = picture;
  // A null picture keeps the current size; a valid one resizes the button to it.
  if (!picture.isNull()) resize(picture.size());
  update();
}

QSize PictureButton::sizeHint() const { return picture_.size(); }

void PictureButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!picture_.isNull()) painter.drawPixmap(rect(), picture_.pixmap());
  // Alpha 40 of 255 is a light dark overlay drawn over the picture while the button is down.
  if (isDown()) painter.fillRect(rect(), QColor(0, 0, 0, 40));
}

const QColor LinkText::kNormal = QColor(0xFF00008B);
const QColor LinkText::kPressed = QColor(0xFFFFA500);

LinkText::LinkText(const QString &text, QWidget *parent) : QLabel(text, parent) {
  QFont font("Tahoma", 14);
  font.setUnderline(true);
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  setColour(kNormal);
}

void LinkText::addPicture(PictureButton *picture) {
  // The picture mirrors the label's own press colours. clicked first restores the normal colour
  // and then emits, giving one label click per picture click.
  connect(picture, &QAbstractButton::pressed, this, [this] { setColour(kPressed); });
  connect(picture, &QAbstractButton::released, this, [this] { setColour(kNormal); });
  connect(picture, &QAbstractButton::clicked, this, [this] {
    setColour(kNormal);
    emit clicked();
  });
}

QColor LinkText::colour() const { return palette().color(QPalette::WindowText); }

void LinkText::setColour(const QColor &colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, colour);
  setPalette(pal);
}

void LinkText::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) setColour(kPressed);
}

void LinkText::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return;
  setColour(kNormal);
  // A release outside the label restores the colour without emitting, so dragging off cancels the
  // click.
  if (rect().contains(event->position().toPoint())) emit clicked();
}
