#pragma once
// The goods lines of the 50-line document editors (the e-invoice, the sales quote, the
// transport document), laid out the same way: a page of lines under a row of column
// headings, each line's controls named with its two-digit number ("txtQuant07").
#include <QLabel>
#include <vector>

#include "ui/Controls.h"
#include "ui/RegoleLinea.h"

struct LineaDocumento {
  QLabel *lblRiga;
  Edit *txtQuant, *txtDescBene, *txtPrezzoUni, *txtPercSconto, *txtImponibile;
  ComboEdit *txtPercIva;
  Edit *txtEsenz, *txtPrezzoTot;
  PictureButton *impLinea;  // the line's article picker

  ControlliLinea controlli() const {
    return {txtQuant, txtDescBene, txtPrezzoUni, txtPercSconto, txtImponibile, txtPercIva, txtEsenz, txtPrezzoTot};
  }
};

// The column headings in record order ("Quant.", "Descrizione bene o servizio:", ...).
extern const char *const kIntestazioniLinea[8];

// Places the headings and lines first .. first + count - 1 on `panel`, appending them to `linee`.
void CreaPaginaLinee(QWidget *panel, int first, int count, std::vector<LineaDocumento> &linee);

// "07" for 7.
QString DueCifre(int n);
