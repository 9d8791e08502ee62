#pragma once
// The one-page card of a registry record (layout repScheda, "Scheda informativa"): a
// title, up to 24 rows of a label and a value, and a footer with the date and time of
// printing. An editor gives its title, its rows and its PDF file name; the three
// commands show the card in the preview, print it, or write it as a PDF file in the
// program folder and offer to open it.
#include <QString>
#include <vector>

#include "report/Layout.h"

class QWidget;

namespace RecordCard {

constexpr int kRows = 24;

struct Row {
  QString label;
  QString value;
};

struct Card {
  QString title;
  std::vector<Row> rows;  // rows 1 to 24 in order; rows not given print empty
  QString pdfFileName;    // in the program folder, e.g. "Cliente.pdf"
};

// The layout as designed, with its design texts.
report::Report layout();
// The layout filled with the card: txtTitolo, titCampo01..24 / txtCampo01..24, and
// txtCalce := "Stampa eseguita in data dd/mm/yyyy alle ore HH:mm:ss" (Clock::now()).
report::Report filled(const Card &card);

// Anteprima: the preview window.
void Anteprima(QWidget *owner, const Card &card);
// Stampa: the print dialog, then the printer.
void Stampa(QWidget *owner, const Card &card);
// Crea PDF: writes the program folder's file, replacing it, then asks whether to open
// it and, unless the answer is No, opens it through the shell. A failed export shows a
// warning and asks nothing.
void CreaPdf(const Card &card);

}  // namespace RecordCard
