/*
 * Holds scanned records compactly and shows them as a Qt table. PackedRecords keeps only the
 * asked-for fields of each record as length-prefixed raw bytes in one array, decoding from
 * Windows-1252 only when a field is read. RecordTable gets cell texts from a CellText callback
 * supplied by the caller; positions_ is indexed by record and order_ maps each row to a record, so
 * sortByColumn only permutes order_. Typed edits sit in edits_ keyed by record and column, so they
 * follow a sort. Rows past records() are empty rows with position 0, showing only what was typed
 * there.
 */
#include "lists/RecordTable.h"

#include <QBrush>

#include "common/CampoGrezzo.h"
#include "common/CodePage.h"
#include "lists/ListSearch.h"

// --- PackedRecords ---------------------------------------------------------------------

PackedRecords::PackedRecords(std::vector<Field> layout, const std::vector<int> &fields)
    : layout_(std::move(layout)), slotOf_(layout_.size(), -1) {
  // A field listed twice is kept once; an index outside the layout throws through at().
  for (int field : fields)
    if (slotOf_.at(std::size_t(field)) < 0) {
      slotOf_[std::size_t(field)] = int(kept_.size());
      kept_.push_back(field);
    }
}

// starts_ records where this record's bytes begin, so field() can jump straight to it.
void PackedRecords::add(const RecordBuffer &record, int position) {
  starts_.push_back(bytes_.size());
  positions_.push_back(position);
  for (int field : kept_) {
    const QByteArrayView value = CampoGrezzo(record.bytes(), layout_[std::size_t(field)]);
    bytes_.append(char(value.size()));  // at most a capacity, 255
    bytes_.append(value);
  }
}

QString PackedRecords::field(int record, int field) const {
  const int slot = slotOf_.at(std::size_t(field));
  Q_ASSERT(slot >= 0);
  const char *at = bytes_.constData() + starts_[std::size_t(record)];
  // Walks the length bytes past the earlier kept fields. Example: kept fields 3 and 7 stored as
  // [2,'A','B',3,'x','y','z']; field 7 has slot 1, skips 1+2 bytes and reads 3 bytes, "xyz".
  for (int i = 0; i < slot; ++i)
    at += 1 + static_cast<unsigned char>(*at);
  // Reading the length as unsigned char lets lengths 128 to 255 come back right.
  return FromCp1252(QByteArrayView(at + 1, static_cast<unsigned char>(*at)));
}

FieldText PackedRecords::reader(int record) const {
  // The reader keeps a pointer to this object, so it is valid only while this PackedRecords lives
  // where it is.
  return [this, record](int field) { return this->field(record, field); };
}

// --- RecordTable -----------------------------------------------------------------------

RecordTable::RecordTable(std::vector<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

void RecordTable::setRecords(std::vector<int> positions, CellText text) {
  beginResetModel();
  positions_ = std::move(positions);
  // order_ starts as 0..n-1, so row i shows record i until a sort.
  order_.resize(positions_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
  text_ = std::move(text);
  emptyRows_ = 0;
  edits_.clear();
  endResetModel();
}

// Clears the records and the typed edits, leaving only rows with no record.
void RecordTable::setEmptyRows(int count) {
  beginResetModel();
  positions_.clear();
  order_.clear();
  text_ = {};
  emptyRows_ = count;
  edits_.clear();
  endResetModel();
}

// ListRow is borrowed as a pair of text and record index. text() includes typed edits, so a sort
// goes by what is shown; empty rows stay at the end.
void RecordTable::sortByColumn(int column) {
  std::vector<ListRow> keyed;  // the text and, in place of a position, the record
  keyed.reserve(order_.size());
  for (int row = 0; row < records(); ++row) keyed.push_back({text(row, column), order_[std::size_t(row)]});
  OrdinaRighe(keyed);
  beginResetModel();
  for (std::size_t row = 0; row < keyed.size(); ++row) order_[row] = keyed[row].position;
  endResetModel();
}

void RecordTable::setRowLook(const QFont &font, QSize size) {
  font_ = font;
  rowSize_ = size;
}

int RecordTable::position(int row) const {
  // 0 also for a row out of range, as well as for empty rows.
  return row >= 0 && row < records() ? positions_[std::size_t(order_[std::size_t(row)])] : 0;
}

// Record rows key by record index so edits follow sorting; empty rows key by row number, which is
// at least records() and so never clashes. Example: 3 columns, record 5, column 2 gives key 17.
qint64 RecordTable::cellKey(int row, int column) const {
  const int record = row < records() ? order_[std::size_t(row)] : row;
  return qint64(record) * columnCount() + column;
}

QString RecordTable::text(int row, int column) const {
  const auto edit = edits_.constFind(cellKey(row, column));
  if (edit != edits_.constEnd()) return *edit;
  // An empty row with nothing typed shows an empty text.
  return row < records() ? text_(order_[std::size_t(row)], column) : QString();
}

int RecordTable::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : records() + emptyRows_;
}

int RecordTable::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant RecordTable::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text(index.row(), index.column());
    // Until setRowLook is called these roles return nothing and the view's own defaults apply.
    case Qt::FontRole: return font_ ? QVariant(*font_) : QVariant();
    case Qt::ForegroundRole: return font_ ? QVariant(QBrush(Qt::black)) : QVariant();
    case Qt::SizeHintRole: return font_ ? QVariant(rowSize_) : QVariant();
    default: return {};
  }
}

bool RecordTable::setData(const QModelIndex &index, const QVariant &value, int role) {
  // Refuses any role but EditRole, and cells whose column is not editable.
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  edits_.insert(cellKey(index.row(), index.column()), value.toString());
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags RecordTable::flags(const QModelIndex &index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // Every valid cell is selectable and enabled; only an editable column adds editing.
  return columns_[std::size_t(index.column())].editable ? shown | Qt::ItemIsEditable : shown;
}

QVariant RecordTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
    return columns_[std::size_t(section)].header;
  // Vertical headers, other roles and sections out of range go to the base class.
  return QAbstractTableModel::headerData(section, orientation, role);
}
