#pragma once
// An edit with a drop-down list. Its text lives in an Edit (entry rules and hooks go
// there, though the combo holds the focus); the item index -1 keeps the text, and
// choosing any item, the shown one included, writes that item's text. Before the field
// takes the focus, its list selection is reset to no item.
#include <QComboBox>

#include "ui/Edit.h"

class ComboEdit : public QComboBox {
  Q_OBJECT
public:
  explicit ComboEdit(QWidget *parent = nullptr);

  Edit *edit() const { return edit_; }
  QString text() const { return edit_->text(); }
  void setText(const QString &text) { edit_->setText(text); }
  void setItems(const QStringList &items);
  // -1 selects no item and keeps the text.
  void setItemIndex(int index);
  int itemIndex() const { return currentIndex(); }

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void itemChosen(int index);
  Edit *edit_;
};
