#pragma once
// What a list or an export needs to know of an archive: its file, its record type and
// the layout of its fields, so that tables of field indexes (the enumerators of the
// record type, ClienteFields::Cognome) can be read from any record.
#include <QString>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "common/Archive.h"

// The trimmed text of a record's field, by the field's index in its record type.
using FieldText = std::function<QString(int field)>;

struct ArchiveType {
  QString fileName;  // in the program folder, e.g. "Clienti.pro", or a full path (a year's archive)
  int recordSize = 0;
  std::vector<Field> fields;                                // by field index
  std::function<std::shared_ptr<RecordBuffer>()> newRecord;  // a record of the archive's type

  // The archive of records of type R (a Record<Fields>): ArchiveType::Of<TCliente>("Clienti.pro").
  template <class R>
  static ArchiveType Of(const QString &fileName) {
    return {fileName, R::Size, {std::begin(R::Layout.fields), std::end(R::Layout.fields)},
            [] { return std::make_shared<R>(); }};
  }

  // The fields of one record read from this archive.
  FieldText reader(const RecordBuffer &record) const {
    return [this, &record](int field) { return record.LeggiCampo(fields.at(std::size_t(field))); };
  }
};

// Record handlers are written against the record type; the lists call them with the
// record that ArchiveType::newRecord made, so the cast is to the object's own type.
template <class R, class Handler>
auto ForRecord(Handler handler) {
  return [handler](const RecordBuffer &record, auto &&...more) {
    return handler(static_cast<const R &>(record), std::forward<decltype(more)>(more)...);
  };
}
