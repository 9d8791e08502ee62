#include "ui/Form.h"

#include <QCloseEvent>
#include <QMouseEvent>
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
  for (Edit *field : findChildren<Edit *>())
    if (field->window() == this && field->isEntered()) field->leave();
  // As if a hidden control took the focus: no visible control keeps it, and the next
  // click or Tab enters a field afresh.
  if (QWidget *focused = focusWidget()) focused->clearFocus();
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
  showHintAt(event->globalPosition().toPoint());
  QWidget::mouseMoveEvent(event);
}

void Form::watchPointerMoves() {
  for (QWidget *child : findChildren<QWidget *>()) {
    if (child->window() != this) continue;  // the controls of a dialog this form owns
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
}

bool Form::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseMove && watched->isWidgetType() &&
      static_cast<QWidget *>(watched)->window() == this)
    showHintAt(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
  return QWidget::eventFilter(watched, event);
}

// The control under the pointer decides, whichever widget the move reached first: a
// move that a button passes on to its form must not empty the button's hint.
void Form::showHintAt(const QPoint &globalPos) {
  QWidget *under = childAt(mapFromGlobal(globalPos));
  showHintFor(under ? under : this);
}

namespace {
// A part built inside a control, which counts as that control: named "qt_..." by Qt (a list's
// viewport, a spin box's field), or unnamed inside a control or inside such a part (a combo's
// field). A caption, named or not, stands in a panel or on the form: it is no part.
bool isPartOfControl(const QWidget *w, const QWidget *form) {
  if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
  const QWidget *parent = w->parentWidget();
  return w->objectName().isEmpty() && parent && parent != form &&
         (!isHintBackground(parent) || isPartOfControl(parent, form));
}
}  // namespace

// A control with a hint of its own shows it, a background empties the line, and any other
// control (a field, a caption, a picture) keeps the last hint.
void Form::showHintFor(QWidget *control) {
  if (!panInfo_) return;
  for (QWidget *w = control; w && w != this; w = w->parentWidget()) {
    const QString hint = hintOf(w);
    if (!hint.isNull()) return panInfo_->setText(hint);
    if (isPartOfControl(w, this)) continue;
    if (!isHintBackground(w)) return;
    break;
  }
  panInfo_->setText(QString());
}
