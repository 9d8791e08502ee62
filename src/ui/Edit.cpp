#include "ui/Edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "ui/FocusRect.h"

namespace {
bool isModifierOnly(quint16 key) { return key == vk::Shift || key == vk::Control || key == vk::Alt; }

// Focus that moves to a context menu or away with the whole window is not the
// user leaving the field.
bool isTransientFocusChange(Qt::FocusReason reason) {
  return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}
}  // namespace

Edit::Edit(QWidget *parent) : QLineEdit(parent) {
  setContextMenuPolicy(Qt::DefaultContextMenu);
  connect(this, &QLineEdit::textChanged, this, &Edit::trackText);
  connect(this, &QLineEdit::textEdited, this, &Edit::textEditedByUser);
}

void Edit::setCaseRule(CaseRule rule, CaseTiming timing, bool alsoOnExit) {
  caseRule_ = rule;
  caseTiming_ = timing;
  caseAlsoOnExit_ = alsoOnExit;
}

void Edit::setPicker(std::function<void()> openPicker, bool arrowsOpen) {
  openPicker_ = std::move(openPicker);
  arrowsOpenPicker_ = arrowsOpen;
}

void Edit::setText(const QString &text) {
  if (text == QLineEdit::text()) return;
  setTextQuietly(text);
  setCursorPosition(int(text.size()));
  commit();
}

void Edit::setTextQuietly(const QString &text) {
  ++quiet_;
  QLineEdit::setText(text);
  --quiet_;
}

void Edit::commit() {
  if (QLineEdit::text() == committed_) return;
  committed_ = QLineEdit::text();
  if (onChange) onChange();
}

void Edit::trackText(const QString &text) {
  if (text == shown_) return;
  shownBefore_ = shown_;
  shown_ = text;
}

void Edit::textEditedByUser(const QString &text) {
  if (quiet_) return;
  // The signals that report an edit may come in either order: the text before the
  // edit is whichever of the last two shown texts is not the new one.
  const QString before = (shown_ == text) ? shownBefore_ : shown_;
  if (capacity_ > 0 && text.size() > capacity_ && text.size() > before.size()) {
    // Typing or pasting past the capacity is refused whole.
    const int caret = cursorPosition() - int(text.size() - before.size());
    setTextQuietly(before);
    setCursorPosition(qMax(0, caret));
    return;
  }
  if (caseTiming_ == CaseTiming::AfterTypedChange) applyCaseRule();
  if (onTyped) onTyped();
}

void Edit::applyCaseRule() {
  if (caseRule_ == CaseRule::None) return;
  const QString current = QLineEdit::text();
  const QString changed = ApplicaMaiuscole(caseRule_, current);
  if (changed == current) return;
  const int caret = cursorPosition();
  setTextQuietly(changed);
  setCursorPosition(qMin(caret, int(changed.size())));
  deselect();
}

bool Edit::applySelectionRule(KeyEvent &event) {
  const bool clears = event.key == vk::Backspace || event.key == vk::Delete;
  const bool sideArrow = event.key == vk::Left || event.key == vk::Right;
  if (clears) {
    setText(QString());
    event.discard();
    return true;
  }
  if (filter_ == KeyFilter::SelezioneLista) {
    if (!sideArrow) event.discard();
    return true;
  }
  // Picker field: the value can only come from the picker.
  if ((sideArrow && !arrowsOpenPicker_) || isModifierOnly(event.key)) return true;
  if (openPicker_) openPicker_();
  event.discard();
  return true;
}

void Edit::keyPressEvent(QKeyEvent *qtEvent) {
  KeyEvent event = KeyEvent::fromQt(*qtEvent);
  const char16_t typed = event.ch;

  // The Enter chain comes first; nothing else of the field's handling runs.
  if (event.key == vk::Enter && successor_) {
    successor_->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (filter_ == KeyFilter::SelezionePicker || filter_ == KeyFilter::SelezioneLista)
    applySelectionRule(event);
  else
    ApplicaFiltro(filter_, event);
  if (!event.discarded() && onKeyDown) onKeyDown(event);
  if (event.discarded()) {
    qtEvent->accept();
    return;
  }
  if (event.ch != typed && event.ch != 0) {
    // A handler replaced the character: type the replacement instead.
    QKeyEvent replaced(QEvent::KeyPress, 0, qtEvent->modifiers(), QString(QChar(event.ch)));
    QLineEdit::keyPressEvent(&replaced);
  } else {
    QLineEdit::keyPressEvent(qtEvent);
  }
  if (event.key == vk::Enter) commit();
}

void Edit::keyReleaseEvent(QKeyEvent *qtEvent) {
  QLineEdit::keyReleaseEvent(qtEvent);
  KeyEvent event = KeyEvent::fromQt(*qtEvent);
  if (caseTiming_ == CaseTiming::AfterKeyRelease) applyCaseRule();
  if (onKeyUp) onKeyUp(event);
}

void Edit::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  if (entered_ || event->reason() == Qt::PopupFocusReason) return;
  if (onCanFocus) onCanFocus();
  entered_ = true;
  if (focusRect_) focusRect_->showAroundField();
  if (onEnter) onEnter();
}

void Edit::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  if (isTransientFocusChange(event->reason())) return;
  leave();
}

void Edit::leave() {
  if (!entered_) return;
  entered_ = false;
  if (focusRect_) focusRect_->hide();
  commit();
  if (caseAlsoOnExit_) applyCaseRule();
  if (fixUp_) setText(fixUp_(QLineEdit::text()));
  commit();
  if (onExit) onExit();
}
