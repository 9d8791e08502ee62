#pragma once
// The keys typed while a picker opens. A key in a picker field opens the picker as a
// modal dialog, and a fast typist's next keys may reach the field's window before the
// window system gives the picker the keyboard. Qt drops the keys of a window that a modal
// window blocks, so a picker that a key opens blocks the other windows itself: while it
// is open, the keys aimed at them go to the picker, in the order typed, and their mouse
// buttons and close requests are refused. Windows opened after the picker (its message
// boxes) are left alone.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class Form;

class PickerKeys : public QObject {
public:
  // Runs `open`, which opens the picker through showModal and returns when it has closed.
  static void open(const std::function<void()> &open);
  // Called as a dialog is about to be shown modally: true when it is the picker a key is
  // opening, which then blocks the other windows through this catcher.
  static bool adopt(Form &dialog);
  static bool isPicker(const Form &dialog);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  PickerKeys();
  ~PickerKeys() override;
  // True when the receiver belongs to a window that was open when the key came.
  bool blocked(QObject *receiver) const;
  // The keys caught so far go to the picker's focused control, once it shows.
  void deliver();

  PickerKeys *outer_;  // the catcher of a picker that opened this one's field
  std::vector<QPointer<QWidget>> windows_;
  // Held as a plain widget: the filter still sees events while the picker is destroyed,
  // when it is no longer a Form.
  QPointer<QWidget> picker_;
  std::deque<std::unique_ptr<QEvent>> keys_;
};
