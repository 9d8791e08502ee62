#pragma once
// The table of the dialogs a document editor opens, found by the name of the control
// that opens it: a row named after a line's control without its two digits ("impLinea",
// "impMag") opens for every line and ends its caller tag with the line's digits.
#include <QString>
#include <vector>

#include "common/Text.h"

// The row of `opener` and its caller tag; null when no row names it.
template <class Row>
const Row *TrovaApertura(const std::vector<Row> &righe, const QString &opener, QString &tag) {
  for (const Row &riga : righe) {
    const QString nome = QString::fromLatin1(riga.apertoDa);
    tag = QString::fromUtf8(riga.tag);
    if (opener == nome) return &riga;
    const bool linea = opener.size() == nome.size() + 2 && opener.startsWith(nome) && SoloCifre(opener.right(2));
    if (linea) {
      tag += opener.right(2);
      return &riga;
    }
  }
  tag.clear();
  return nullptr;
}
