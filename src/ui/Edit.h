#pragma once
// The edit field of every form. It gives the forms the event model they are written
// against: a key-down event with virtual-key code and character (discarded by zeroing
// both), key-up, the typed change (after each user edit), the committed change (when
// the user commits with Enter or by leaving the field, and when code sets a different
// text), enter and exit. It also carries the field's entry rules: capacity (typing and
// pasting only), key filter, case rule, Enter successor, focus rectangle, exit fix-up
// and picker. The rules run first, in that order; the form's own hooks after them.
#include <QLineEdit>
#include <functional>

#include "ui/FieldRules.h"
#include "ui/KeyEvent.h"

class FocusRect;

class Edit : public QLineEdit {
  Q_OBJECT
public:
  explicit Edit(QWidget *parent = nullptr);

  // --- entry rules -------------------------------------------------------------------
  // Longest text the user may type or paste (0: no limit). Text set by code is never cut.
  void setCapacity(int capacity) { capacity_ = capacity; }
  int capacity() const { return capacity_; }
  // The characters that may be typed; a paste holding any other is refused whole.
  void setKeyFilter(KeyFilter filter) { filter_ = filter; }
  KeyFilter keyFilter() const { return filter_; }
  void setCaseRule(CaseRule rule, CaseTiming timing, bool alsoOnExit = false);
  // Enter moves the focus here (a field or a button of the same form).
  void setSuccessor(QWidget *successor) { successor_ = successor; }
  QWidget *successor() const { return successor_; }
  // The yellow rectangle shown while the field has the focus.
  void setFocusRect(FocusRect *rect) { focusRect_ = rect; }
  FocusRect *focusRect() const { return focusRect_; }
  void setExitFixUp(ExitFixUp fixUp) { fixUp_ = std::move(fixUp); }
  // What the exit fix-up leaves of `text` (the text itself without one): a value that code
  // writes for the person reads as the same value typed would.
  QString fixedUp(const QString &text) const { return fixUp_ ? fixUp_(text) : text; }
  // A picker field (KeyFilter::SelezionePicker): keys other than Backspace, Delete and
  // the side arrows open the picker; arrowsOpen makes the side arrows open it too.
  void setPicker(std::function<void()> openPicker, bool arrowsOpen = false);
  // While a key is opening the picker, the character it types (empty for a key without
  // one, and once the picker has closed): a picker that takes typed text starts with it.
  QString pickerKeyText() const { return pickerKeyText_; }

  // --- text ----------------------------------------------------------------------------
  // Sets the text from code: fires the committed change when it differs from the shown one.
  void setText(const QString &text);
  // Sets the text without firing anything, as the control's own internal change.
  void setTextQuietly(const QString &text);
  // Fires the committed change when the text differs from the last committed one.
  void commit();
  // Completes the field as if it lost the focus (commit, exit rules), when it is entered.
  void leave();
  bool isEntered() const { return entered_; }

  // --- the form's own handlers -------------------------------------------------------
  // Every key down, before the Enter chain and the filter: a value that turns stale at
  // any key, even one the filter then refuses.
  std::function<void()> onAnyKey;
  std::function<void(KeyEvent &)> onKeyDown;
  std::function<void(KeyEvent &)> onKeyUp;
  std::function<void()> onTyped;     // after each user edit
  std::function<void()> onChange;    // committed change
  // Code set a different text (after onChange): not the person's own edits, nor the
  // field's own rules rewriting its text (case rule, exit fix-up).
  std::function<void()> onSetByCode;
  std::function<void()> onEnter;
  std::function<void()> onExit;
  std::function<void()> onCanFocus;  // before the field takes the focus (combo rule)

protected:
  bool event(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  friend class ComboEdit;
  // The Enter chain, the key filter and the form's key-down handler; false when they
  // used the key up (the focus moved or the key was discarded).
  bool keyDown(KeyEvent &event);
  // Writes the text and fires the committed change even when the text is the shown one.
  void writeAndCommit(const QString &text);
  void textEditedByUser(const QString &text);
  void trackText();
  void applySelectionRule(KeyEvent &event);
  void applyCaseRule();
  // True when the text is only what the exit fix-up writes for an empty field or for a
  // text that is not a number ("0,00", "0").
  bool holdsOnlyDefault() const;

  int capacity_ = 0;
  KeyFilter filter_ = KeyFilter::Free;
  CaseRule caseRule_ = CaseRule::None;
  CaseTiming caseTiming_ = CaseTiming::AfterTypedChange;
  bool caseAlsoOnExit_ = false;
  QWidget *successor_ = nullptr;
  FocusRect *focusRect_ = nullptr;
  ExitFixUp fixUp_;
  std::function<void()> openPicker_;
  bool arrowsOpenPicker_ = false;
  QString pickerKeyText_;

  bool entered_ = false;
  bool selectOnClick_ = false;  // entered by a click while holding only its default
  int quiet_ = 0;           // > 0 while the field changes its own text
  QString committed_;       // the text as of the last committed change
  int caretOnReturn_ = -1;  // where the caret was when the person left the field (-1: none)
  QString shownBefore_, shown_;  // the last two texts shown, to undo a refused edit
};
