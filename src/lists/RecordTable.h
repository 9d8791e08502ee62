#pragma once
// The one table model of the lists and the export grids: the records a scan kept, one row
// each, every row carrying its record's position. A cell's text is worked out only when
// it is shown or exported, so the cost of a grid over a large archive follows what is on
// screen; the order of the rows is a permutation of the records (sorting moves indexes,
// never texts); what the user types into an editable cell is kept here and read back as
// shown.
#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

#include "lists/ArchiveType.h"

// The records a scan kept, held compactly: of each record only the fields asked for, as
// their trimmed Windows-1252 bytes, decoded when read.
class PackedRecords {
public:
  PackedRecords(std::vector<Field> layout, const std::vector<int> &fields);

  void add(const RecordBuffer &record, int position);
  int count() const { return int(positions_.size()); }
  int position(int record) const { return positions_[std::size_t(record)]; }
  // The trimmed text of a kept field of a record (records numbered from 0 as added).
  QString field(int record, int field) const;
  FieldText reader(int record) const;

private:
  std::vector<Field> layout_;
  std::vector<int> slotOf_;  // by field index: its place among the kept fields, -1 when not kept
  std::vector<int> kept_;    // the kept fields in slot order
  QByteArray bytes_;         // per record, per kept field: a length byte, then the bytes
  std::vector<qsizetype> starts_;
  std::vector<int> positions_;
};

class RecordTable : public QAbstractTableModel {
  Q_OBJECT
public:
  struct Column {
    QString header;
    bool editable = false;
  };
  // The text of a column of a record; records are numbered from 0 in the order given.
  using CellText = std::function<QString(int record, int column)>;

  explicit RecordTable(std::vector<Column> columns, QObject *parent = nullptr);

  // One row per record, in the order given, each with its 1-based position; what was
  // typed before is forgotten.
  void setRecords(std::vector<int> positions, CellText text);
  // Rows that hold no record (the designed empty rows of an export grid).
  void setEmptyRows(int count);
  // Sorts the rows by a column's text, by character code with a-z taken as A-Z; equal
  // texts keep their order.
  void sortByColumn(int column);
  // The look of every row of a list: its font, opaque black, and its size.
  void setRowLook(const QFont &font, QSize size);

  int records() const { return int(order_.size()); }  // rows that show a record
  int position(int row) const;                         // 0 for a row without a record
  // The text of a cell as shown: what the user typed there, else the record's.
  QString text(int row, int column) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  // Keeps what the user typed into an editable cell, by record, so it follows its record
  // through a sort.
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  qint64 cellKey(int row, int column) const;

  std::vector<Column> columns_;
  std::vector<int> positions_;  // by record
  std::vector<int> order_;      // by row: the record it shows
  CellText text_;
  int emptyRows_ = 0;
  QHash<qint64, QString> edits_;  // by record (or empty row) and column
  std::optional<QFont> font_;
  QSize rowSize_;
};
