#include "ui/ComboEdit.h"

#include <QKeyEvent>

ComboEdit::ComboEdit(QWidget *parent) : QComboBox(parent), edit_(new Edit(this)) {
  setEditable(true);
  // The combo holds the focus and hands its focus changes and keys to the edit.
  setLineEdit(edit_);
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  // Qt would pick the item matching the text on Enter or when the edit is left: only
  // the user chooses items.
  disconnect(edit_, &QLineEdit::returnPressed, this, nullptr);
  disconnect(edit_, &QLineEdit::editingFinished, this, nullptr);
  edit_->onCanFocus = [this] { setItemIndex(-1); };
  connect(this, &QComboBox::activated, this, &ComboEdit::itemChosen);
}

void ComboEdit::setItems(const QStringList &items) {
  const QString kept = edit_->text();
  {
    const QSignalBlocker block(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
  }
  edit_->setTextQuietly(kept);
}

void ComboEdit::setItemIndex(int index) {
  const QString kept = edit_->text();
  {
    const QSignalBlocker block(this);
    setCurrentIndex(index);
  }
  // Qt writes the item's text (or empties it for -1) behind the field's back: the text
  // goes back, and an item's text is then written as code writes any text.
  edit_->setTextQuietly(kept);
  if (index >= 0) edit_->setText(itemText(index));
}

void ComboEdit::itemChosen(int index) {
  if (index < 0) return;
  edit_->writeAndCommit(itemText(index));  // choosing the shown item still commits
}

void ComboEdit::keyPressEvent(QKeyEvent *event) {
  // The keys that move through the list or open it pass the field's rules first, as
  // every other key does in the edit.
  const int key = event->key();
  const bool listKey = ((key == Qt::Key_Up || key == Qt::Key_Down) && !(event->modifiers() & Qt::ControlModifier)) ||
                       key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                       (key == Qt::Key_F4 && event->modifiers() == Qt::NoModifier);
  if (listKey) {
    KeyEvent keyDown = KeyEvent::fromQt(*event);
    if (!edit_->keyDown(keyDown)) {
      event->accept();
      return;
    }
  }
  QComboBox::keyPressEvent(event);
}
