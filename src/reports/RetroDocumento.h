#pragma once
// The back page of the 50-line documents (sales quote, transport document): the grid of
// the fifty goods lines in seven columns, row n at 10 + 5 (n - 1) mm, and the three totals
// below it; A4 portrait, margins 10 mm. The layout is one for every family; only its name,
// the print job's title, differs. The exemption natures are not printed.
#include <QString>

#include "report/Layout.h"

class QWidget;

namespace RetroDocumento {

constexpr int kRighe = 50;

// The layout as designed: the cells txtQuant01 ... txtPrezzoTot50 and the totals
// txtAllImponibile, txtAllImposta, txtTotFattura hold design texts until filled.
report::Report Layout(const QString &nome);

// The layout filled from the line-document editor as it stands: each cell takes the
// trimmed text of the editor's control of its name, the amounts and the three totals
// (lblAllImponibile, lblAllImposta, lblTotFattura) followed by one blank. Nothing computed.
report::Report Compila(const QString &nome, const QWidget &editor);

// Fills the cells and totals of these names in any layout that holds them (a document
// whose pages include this one), as Compila does.
void Riempi(report::Report &report, const QWidget &editor);

}  // namespace RetroDocumento
