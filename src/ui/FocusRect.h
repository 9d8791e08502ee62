#pragma once
// The yellow rectangle behind a field that marks it while it has the focus:
// four pixels larger than the field on every side, invisible otherwise.
#include <QWidget>

class FocusRect : public QWidget {
  Q_OBJECT
public:
  // Creates the rectangle beside `field`, under it in the stacking order.
  explicit FocusRect(QWidget *field);
  void showAroundField();

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QWidget *field_;
};
