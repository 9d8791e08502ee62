#pragma once
// The text of a record as one line of a list, or as one cell of an export: a table of
// columns, each a fixed text or one or two record fields.
//
//   const RowFormat kRiga = {{C::Cognome, C::Nome, 30}, "  Tel. ", {C::Recapito, 16}, "  ", C::Note};
//
// A field column holds the field trimmed (two fields: both trimmed, joined by one blank or
// by a joining text of their own, {W::NumScheda, " del ", W::Data, 24}); with a width it is
// padded with blanks and cut to exactly that many characters, without one (the last
// column of a list row, every part of an export cell) it is taken whole.
#include <QString>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "lists/ArchiveType.h"

struct RowColumn {
  // A fixed text between columns, such as "  " or "  Targa: ".
  template <std::size_t N>
  RowColumn(const char (&text)[N]) : literal(QString::fromUtf8(text, N - 1)) {}
  // Field enumerators only: a stray 0 or width can never be taken for a field.
  template <class E>
    requires std::is_enum_v<E>
  RowColumn(E field, int width = 0) : first(int(field)), width(width) {}
  template <class E>
    requires std::is_enum_v<E>
  RowColumn(E first, E second, int width) : first(int(first)), second(int(second)), width(width) {}
  template <class E, std::size_t N>
    requires std::is_enum_v<E>
  RowColumn(E first, const char (&joint)[N], E second, int width)
      : first(int(first)), second(int(second)), width(width), joint(QString::fromUtf8(joint, N - 1)) {}

  QString literal;
  int first = -1, second = -1;  // field indexes; -1: none
  int width = 0;                // 0: the text whole
  QString joint = QStringLiteral(" ");  // between two fields
};

using RowFormat = std::vector<RowColumn>;

QString CostruisciRigo(const RowFormat &format, const FieldText &field);
