#include "ui/Form.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "ui/Controls.h"
#include "ui/Edit.h"

Form::Form(QWidget *owner) : QWidget(owner, Qt::Window) { setMouseTracking(true); }

void Form::setClientSize(int width, int height, bool fixed) {
  if (fixed)
    setFixedSize(width, height);
  else
    resize(width, height);
}

void Form::setPlacement(Placement placement) {
  placement_ = placement;
  if (placement == Placement::Maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void Form::hideTitleButtons() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Form::setGradient(const QColor &top, const QColor &bottom) {
  gradientTop_ = top;
  gradientBottom_ = bottom;
  update();
}

void Form::commitFocusedField() {
  for (Edit *field : findChildren<Edit *>()) {
    if (field->isEntered()) {
      field->leave();
      if (field->hasFocus()) field->clearFocus();
    }
  }
}

void Form::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) {
    watchPointerMoves();
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (placement_ == Placement::OwnerCentre && owner) {
      move(owner->geometry().center() - rect().center());
    } else if (placement_ != Placement::Maximised) {
      if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    }
    FormShow();
  }
}

void Form::closeEvent(QCloseEvent *event) {
  FormClose();
  event->accept();
  emit closed();
}

void Form::paintEvent(QPaintEvent *event) {
  if (!gradientTop_.isValid()) return QWidget::paintEvent(event);
  QPainter painter(this);
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, gradientTop_);
  gradient.setColorAt(1, gradientBottom_);
  painter.fillRect(rect(), gradient);
}

void Form::mouseMoveEvent(QMouseEvent *event) {
  showHintFor(this);
  QWidget::mouseMoveEvent(event);
}

void Form::watchPointerMoves() {
  for (QWidget *child : findChildren<QWidget *>()) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
}

bool Form::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseMove && watched->isWidgetType())
    showHintFor(static_cast<QWidget *>(watched));
  return QWidget::eventFilter(watched, event);
}

void Form::showHintFor(QWidget *control) {
  if (!panInfo_) return;
  for (QWidget *w = control; w && w != this; w = w->parentWidget()) {
    const QString hint = hintOf(w);
    if (!hint.isNull()) {
      panInfo_->setText(hint);
      return;
    }
    // Edit fields carry no hint: the last hint stays while the pointer crosses them.
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
        qobject_cast<QAbstractScrollArea *>(w))
      return;
  }
  panInfo_->setText(QString());
}
