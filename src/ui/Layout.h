#pragma once
// Small helpers to lay out a form's controls at their design positions.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>

class Edit;
class Picture;

// Names the control and puts it at `geometry` in its parent.
template <class Control>
Control *place(Control *control, const char *name, const QRect &geometry) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return control;
}

// A font of the forms' design; sizes are design units (pixels at 96 dpi), like every
// other measure of the forms.
inline QFont designFont(const char *family, int size, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(size);
  font.setBold(bold);
  return font;
}

// A text label with its font and colour.
QLabel *placeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                   const QFont &font, const QColor &colour = Qt::black);
// A Verdana text of a form (captions, instruction lines), wrapped at its width.
QLabel *placeText(QWidget *parent, const char *name, const char *utf8Text, const QRect &geometry, int pointSize = 10,
                  bool bold = false);
// An edit field at its design place, read-only or not, its text aligned as given and
// centred vertically.
Edit *placeEdit(QWidget *parent, const char *name, const QRect &geometry, bool readOnly = false,
                Qt::Alignment align = Qt::AlignLeft);
// A hidden label that holds state (lblMemory, lblPosizione, ...).
QLabel *stateLabel(QWidget *parent, const char *name);
// A plain filled rectangle behind other controls (a group of command buttons, a hint bar).
QWidget *placeShape(QWidget *parent, const char *name, const QRect &geometry, const QColor &colour);
// A picture shown in a label of its size, drawn when the label is first painted.
QLabel *placePicture(QWidget *parent, const char *name, const Picture &picture, const QPoint &at);
// The picture that a placed picture or a picture button shows; null for any other control.
const Picture *PictureOf(const QWidget *control);
