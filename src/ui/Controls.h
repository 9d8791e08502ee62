#pragma once
// Buttons, links and hints. Text buttons take the focus; picture buttons (pictures
// that act as buttons, their caption drawn into the picture) never do. Hints are not
// tooltips: moving the pointer over a control writes its hint into the form's hint line.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "ui/Pictures.h"

void setHint(QWidget *control, const QString &hint);
// The control's hint, or a null string when it has none.
QString hintOf(const QWidget *control);
// A background surface: the pointer over it empties the hint line. Panels and shapes (plain
// widgets and frames) are backgrounds already; this marks a label or picture that belongs
// to a form's background, or (false) a panel that does not.
void setHintBackground(QWidget *control, bool background = true);
// A control with a hint of its own shows it; a background empties the hint line; any other
// control (fields, captions named or not, pictures) keeps the last hint. The parts built
// inside a control (Qt's "qt_..." parts, its unnamed children) count as that control.
bool isHintBackground(const QWidget *control);

// A text button. It is never a default button (Enter belongs to the fields' chains),
// but Enter, like the space bar, presses the button that has the focus.
class Button : public QPushButton {
  Q_OBJECT
public:
  Button(const QString &caption, QWidget *parent);

signals:
  // A mouse button went down on it, before any click: a keyboard press never emits it.
  void mouseDown();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
};

class PictureButton : public QAbstractButton {
  Q_OBJECT
public:
  explicit PictureButton(QWidget *parent, const Picture &picture = Picture());
  void setPicture(const Picture &picture);
  const Picture &picture() const { return picture_; }
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  Picture picture_;
};

// An underlined link text, dark blue, orange while the mouse button is held on it or
// on the picture beside it; a click on either emits clicked().
class LinkText : public QLabel {
  Q_OBJECT
public:
  LinkText(const QString &text, QWidget *parent);
  // The picture beside the link runs the same handlers.
  void addPicture(PictureButton *picture);
  static const QColor kNormal;
  static const QColor kPressed;
  QColor colour() const;

signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  void setColour(const QColor &colour);
};
