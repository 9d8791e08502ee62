/*
 * Lets a picker opened by a key act as the modal window itself, so keys typed at the other windows
 * before it takes the keyboard still reach it. Each catcher lives only for one call of open. It
 * records the top-level windows open at that moment, becomes the innermost catcher and filters
 * every event in the application. The filter does nothing until adopt gives it the dialog being
 * shown. From then on, keys aimed at the recorded windows are queued and sent to the picker, mouse
 * presses on those windows raise the picker, and spontaneous close requests to them are ignored.
 */
#include "ui/PickerKeys.h"

#include <QApplication>
#include <QWindow>

#include "ui/Form.h"

namespace {
PickerKeys *current = nullptr;  // the catcher of the picker a key is opening, innermost
}

PickerKeys::PickerKeys() : outer_(current) {
  // The list is taken before the picker opens, so the picker and any box it opens later are not in
  // it and stay free.
  for (QWidget *window : QApplication::topLevelWidgets()) windows_.emplace_back(window);
  current = this;
  qApp->installEventFilter(this);
}

PickerKeys::~PickerKeys() {
  qApp->removeEventFilter(this);
  current = outer_;
}

void PickerKeys::open(const std::function<void()> &open) {
  PickerKeys catcher;
  open();
}

bool PickerKeys::adopt(Form &dialog) {
  // Only the first dialog shown while the catcher lives is adopted. Later ones, such as the
  // picker's message boxes, get false.
  if (!current || current->picker_) return false;
  current->picker_ = &dialog;
  return true;
}

bool PickerKeys::isPicker(const Form &dialog) { return current && current->picker_.data() == &dialog; }

bool PickerKeys::blocked(QObject *receiver) const {
  const QWidget *window = nullptr;
  if (receiver->isWidgetType()) {
    window = static_cast<QWidget *>(receiver)->window();
  } else if (auto *handle = qobject_cast<QWindow *>(receiver)) {
    // A QWindow receiver is matched through each recorded widget's native window handle.
    for (const QPointer<QWidget> &open : windows_)
      if (open && open->windowHandle() == handle) return true;
    return false;
  }
  for (const QPointer<QWidget> &open : windows_)
    if (open && open == window) return true;
  return false;
}

bool PickerKeys::eventFilter(QObject *watched, QEvent *event) {
  if (!picker_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      if (!blocked(watched)) break;
      // A clone is kept because the event itself ends with this dispatch. deliver runs at once in
      // case the picker already shows.
      keys_.emplace_back(event->clone());
      deliver();
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      if (!blocked(watched)) break;
      event->accept();  // no shortcut of a blocked window runs on it either
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (!blocked(watched)) break;
      picker_->raise();
      picker_->activateWindow();
      return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
      return blocked(watched);
    case QEvent::Close:
      if (!event->spontaneous() || !blocked(watched)) break;
      event->ignore();
      return true;
    case QEvent::WindowActivate:
      // The picker's activation is when it can first take keys, so the queued keys go to it then.
      if (watched == picker_) deliver();
      break;
    default: break;
  }
  return false;
}

// In the order typed; a key that closes the picker (Enter, Esc) ends the typing.
void PickerKeys::deliver() {
  // The loop stops if the picker hides or is destroyed part-way, and the keys left stay queued.
  while (!keys_.empty() && picker_ && picker_->isVisible()) {
    const std::unique_ptr<QEvent> key = std::move(keys_.front());
    keys_.pop_front();
    QWidget *target = picker_->focusWidget() ? picker_->focusWidget() : picker_.data();
    QCoreApplication::sendEvent(target, key.get());
  }
}
