#pragma once
// The names of the controls Tab visits from `first` (focused first), `stops` of them; a
// combo's edit counts as its combo.
#include <QApplication>
#include <QComboBox>
#include <vector>

#include "support/Harness.h"

inline std::vector<QString> Tabulazione(QWidget *first, std::size_t stops) {
  drive::focus(first);
  std::vector<QString> visited;
  for (std::size_t i = 0; i < stops; ++i) {
    QWidget *focused = QApplication::focusWidget();
    if (!focused) break;
    if (qobject_cast<QComboBox *>(focused->parentWidget())) focused = focused->parentWidget();
    visited.push_back(focused->objectName());
    drive::press(focused, Qt::Key_Tab);
  }
  return visited;
}
