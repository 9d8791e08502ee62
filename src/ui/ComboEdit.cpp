#include "ui/ComboEdit.h"

ComboEdit::ComboEdit(QWidget *parent) : QComboBox(parent), edit_(new Edit(this)) {
  setEditable(true);
  setLineEdit(edit_);
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  setFocusProxy(edit_);
  edit_->onCanFocus = [this] { setItemIndex(-1); };
  connect(this, &QComboBox::activated, this, &ComboEdit::itemChosen);
}

void ComboEdit::setItems(const QStringList &items) {
  const QString kept = edit_->text();
  const QSignalBlocker block(this);
  clear();
  addItems(items);
  setItemIndex(-1);
  edit_->setText(kept);
}

void ComboEdit::setItemIndex(int index) {
  const QString kept = edit_->text();
  {
    const QSignalBlocker block(this);
    setCurrentIndex(index);
  }
  // Qt empties an editable combo's text with the index: the text must stay.
  if (index < 0) edit_->setTextQuietly(kept);
}

void ComboEdit::itemChosen(int index) {
  if (index < 0) return;
  edit_->setText(itemText(index));
  edit_->commit();  // Qt may already show the item's text: choosing it still commits
}
