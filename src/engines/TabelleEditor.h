#pragma once
// The tables of the line-document editors that name controls: the dialogs they open,
// found by the name of the control that opens it, and the hints. A row named after a
// line's control without its two digits ("impLinea", "impMag", "chkEs") stands for that
// control on every line; an opener's row then ends its caller tag with the line's digits.
#include <QString>
#include <vector>

#include "common/Text.h"
#include "ui/Controls.h"
#include "ui/PaginaLinee.h"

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

// Gives each control of the rows {name, text} its hint; a line's control without its two
// digits names it on lines 1 .. linee.
template <class Row>
void ImpostaSuggerimenti(QWidget &form, const std::vector<Row> &righe, int linee) {
  for (const Row &riga : righe) {
    const QString nome = QString::fromLatin1(riga.nome), testo = QString::fromUtf8(riga.testo);
    if (QWidget *control = form.findChild<QWidget *>(nome)) {
      setHint(control, testo);
      continue;
    }
    for (int n = 1; n <= linee; ++n)
      if (QWidget *control = form.findChild<QWidget *>(NomeNumerato(nome, n))) setHint(control, testo);
  }
}
