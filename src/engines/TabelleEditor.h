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

// Whether the control named `opener` is `nome` (null names none), or `nome` followed by a
// line's two digits, which then end `tag` too.
inline bool ApreDa(const QString &opener, const char *nome, QString &tag) {
  if (!nome) return false;
  const QString name = QString::fromLatin1(nome);
  if (opener == name) return true;
  if (opener.size() != name.size() + 2 || !opener.startsWith(name) || !SoloCifre(opener.right(2))) return false;
  tag += opener.right(2);
  return true;
}

// The row of `opener` and its caller tag; null when no row names it. A row with a
// `campo` names a second opener of its dialog (the field whose keys open what its
// button opens).
template <class Row>
const Row *TrovaApertura(const std::vector<Row> &righe, const QString &opener, QString &tag) {
  for (const Row &riga : righe) {
    tag = QString::fromUtf8(riga.tag);
    if (ApreDa(opener, riga.apertoDa, tag)) return &riga;
    if constexpr (requires { riga.campo; })
      if (ApreDa(opener, riga.campo, tag)) return &riga;
  }
  tag.clear();
  return nullptr;
}

// Opens the dialog of `opener` by the editor's table: the opening is announced with the
// caller tag and the dialog's class (the editor's signal aperturaDialogo), then the row
// opens it. False when no row names the opener.
template <class Editor, class Row>
bool ApriDaTabella(Editor &editor, const std::vector<Row> &righe, const QString &opener) {
  QString tag;
  const Row *riga = TrovaApertura(righe, opener, tag);
  if (!riga) return false;
  emit editor.aperturaDialogo(tag, QString::fromLatin1(riga->dialogo));
  riga->apri(editor, tag);
  return true;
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
