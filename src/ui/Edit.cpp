#include "ui/Edit.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <limits>

#include "ui/FocusRect.h"
#include "ui/PickerKeys.h"

namespace {
bool isModifierOnly(quint16 key) { return key == vk::Shift || key == vk::Control || key == vk::Alt; }

// Focus that moves to a popup (a context menu, a combo's list) or away with the whole
// window is not the user leaving the field.
bool isTransientFocusChange(Qt::FocusReason reason) {
  return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
         QApplication::activePopupWidget() != nullptr;
}

// What an edit put into the text: the part of `after` between the start and the end
// it shares with `before` (a typed character, a pasted text).
QString insertedBy(const QString &before, const QString &after) {
  const qsizetype shortest = qMin(before.size(), after.size());
  qsizetype start = 0;
  while (start < shortest && before.at(start) == after.at(start)) ++start;
  qsizetype end = 0;
  while (end < shortest - start && before.at(before.size() - 1 - end) == after.at(after.size() - 1 - end)) ++end;
  return after.mid(start, after.size() - start - end);
}

bool filterAccepts(KeyFilter filter, const QString &text) {
  for (QChar c : text)
    if (!FiltroAccetta(filter, c.unicode())) return false;
  return true;
}
}  // namespace

Edit::Edit(QWidget *parent) : QLineEdit(parent) {
  // Text set by code is never cut (a line edit would keep 32,767 characters): a long
  // stored value shown and written back stays whole. Typing has its own capacity.
  setMaxLength(std::numeric_limits<int>::max());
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
  writeAndCommit(text);
  if (onSetByCode) onSetByCode();
}

void Edit::writeAndCommit(const QString &text) {
  setTextQuietly(text);
  // A text written by code into a field the person is not in shows from its beginning (a
  // line edit keeps its end in view, hiding the start of a text wider than the field).
  // Where the person is, the caret stays at the end to type on.
  const QWidget *holder = qobject_cast<QComboBox *>(parentWidget()) ? parentWidget() : this;
  if (!holder->hasFocus()) setCursorPosition(0);
  committed_ = text;
  if (onChange) onChange();
}

void Edit::setTextQuietly(const QString &text) {
  caretOnReturn_ = -1;  // a new text keeps no caret of the old one
  ++quiet_;
  QLineEdit::setText(text);
  --quiet_;
}

void Edit::commit() {
  if (QLineEdit::text() == committed_) return;
  committed_ = QLineEdit::text();
  if (onChange) onChange();
}

void Edit::trackText() {
  // Qt may report a text that a refused edit or a case rule has already replaced:
  // what counts is the text shown now.
  const QString text = QLineEdit::text();
  if (text == shown_) return;
  shownBefore_ = shown_;
  shown_ = text;
}

void Edit::textEditedByUser(const QString &text) {
  if (quiet_) return;
  // The signals that report an edit may come in either order: the text before the
  // edit is whichever of the last two shown texts is not the new one.
  const QString before = (shown_ == text) ? shownBefore_ : shown_;
  const bool tooLong = capacity_ > 0 && text.size() > capacity_ && text.size() > before.size();
  if (tooLong || !filterAccepts(filter_, insertedBy(before, text))) {
    // Typing or pasting past the capacity is refused whole, and so is a paste holding
    // a character the key filter would not let be typed.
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

void Edit::applySelectionRule(KeyEvent &event) {
  if (event.editShortcut) return;
  const bool clears = event.key == vk::Backspace || event.key == vk::Delete;
  const bool sideArrow = event.key == vk::Left || event.key == vk::Right;
  if (clears) {
    setText(QString());
    event.discard();
    return;
  }
  if (filter_ == KeyFilter::SelezioneLista) {
    if (!sideArrow) event.discard();
    return;
  }
  // Picker field: the value can only come from the picker.
  if ((sideArrow && !arrowsOpenPicker_) || isModifierOnly(event.key)) return;
  if (openPicker_) {
    pickerKeyText_ = event.ch ? QString(QChar(event.ch)) : QString();
    const auto forget = qScopeGuard([this] { pickerKeyText_.clear(); });
    PickerKeys::open(openPicker_);  // the keys typed while it opens reach it
  }
  event.discard();
}

bool Edit::keyDown(KeyEvent &event) {
  if (onAnyKey) onAnyKey();
  // The Enter chain comes first; nothing else of the field's handling runs.
  if (event.key == vk::Enter && successor_) {
    successor_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (filter_ == KeyFilter::SelezionePicker || filter_ == KeyFilter::SelezioneLista)
    applySelectionRule(event);
  else
    ApplicaFiltro(filter_, event);
  if (!event.discarded() && onKeyDown) onKeyDown(event);
  return !event.discarded();
}

void Edit::keyPressEvent(QKeyEvent *qtEvent) {
  KeyEvent event = KeyEvent::fromQt(*qtEvent);
  const char16_t typed = event.ch;
  if (!keyDown(event)) {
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

bool Edit::event(QEvent *event) {
  // While the window was inactive (a picker dialog in front) the focus may have been
  // sent on to another control: the field is left when its window comes back.
  if (event->type() == QEvent::WindowActivate && entered_) {
    const QWidget *holder = focusProxy() ? focusProxy() : this;  // a combo holds its edit's focus
    if (window()->focusWidget() != holder) leave();
  }
  return QLineEdit::event(event);
}

void Edit::focusInEvent(QFocusEvent *event) {
  // Entering the field again puts the caret back where the person left it, so one whom code
  // sends back (after a warning, say) types on where they stopped; a click or Tab then
  // places the caret or selects the text as usual.
  if (!entered_ && caretOnReturn_ >= 0) setCursorPosition(caretOnReturn_);
  caretOnReturn_ = -1;
  QLineEdit::focusInEvent(event);
  if (entered_) return;
  if (onCanFocus) onCanFocus();
  entered_ = true;
  selectOnClick_ = event->reason() == Qt::MouseFocusReason && holdsOnlyDefault();
  if (focusRect_) focusRect_->showAroundField();
  if (onEnter) onEnter();
}

bool Edit::holdsOnlyDefault() const {
  if (!fixUp_ || QLineEdit::text().isEmpty()) return false;
  return QLineEdit::text() == fixUp_(QString()) || QLineEdit::text() == fixUp_(QStringLiteral("?"));
}

// The click that enters a field holding only its default selects it, as Tab does, so
// typing replaces it; a drag that chose some text keeps its choice.
void Edit::mouseReleaseEvent(QMouseEvent *event) {
  QLineEdit::mouseReleaseEvent(event);
  if (selectOnClick_ && !hasSelectedText()) selectAll();
  selectOnClick_ = false;
}

void Edit::focusOutEvent(QFocusEvent *event) {
  selectOnClick_ = false;
  QLineEdit::focusOutEvent(event);
  if (isTransientFocusChange(event->reason())) return;
  leave();
}

void Edit::leave() {
  if (!entered_) return;
  entered_ = false;
  if (focusRect_) focusRect_->hide();
  // The exit rules rewrite the text before it is committed: the committed change
  // reports the final text, once.
  if (caseAlsoOnExit_) applyCaseRule();
  const QString fixed = fixedUp(QLineEdit::text());
  if (fixed != QLineEdit::text()) setTextQuietly(fixed);
  // A field the person leaves shows its text from the first character: a line edit keeps
  // the caret's end in view, which would hide the leading digits of a number wider than
  // the field ("500000,00" read "00000,00"). The caret comes back when the field is entered.
  caretOnReturn_ = cursorPosition();
  setCursorPosition(0);
  commit();
  if (onExit) onExit();
}
