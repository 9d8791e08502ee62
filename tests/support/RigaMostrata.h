#pragma once
// What a list shows of one of its rows: the font, colour and size its model gives the view.
#include <QAbstractItemView>
#include <QBrush>
#include <QFont>
#include <QSize>

struct RigaMostrata {
  const QAbstractItemView *list;
  int row;

  QVariant role(int which) const { return list->model()->index(row, 0).data(which); }
  QFont font() const { return role(Qt::FontRole).value<QFont>(); }
  QBrush foreground() const { return role(Qt::ForegroundRole).value<QBrush>(); }
  QSize sizeHint() const { return role(Qt::SizeHintRole).toSize(); }
};
