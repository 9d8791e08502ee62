#pragma once
// The goods lines of the document editors, laid out the same way: a page of lines under a
// row of column headings, each line's controls named with its two-digit number
// ("txtQuant07"). The 50-line documents (the e-invoice, the sales quote, the transport
// document) and the thirty-line ones (the tyre quote) each have their columns.
#include <QLabel>
#include <vector>

#include "common/Text.h"  // NomeNumerato, the names of the lines' controls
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
// A line's field as a message names it: "Prezzo unitario della linea 7" (column 2, line 7).
QString DidascaliaLinea(int colonna, int n);

// Places the headings and lines first .. first + count - 1 on `panel`, appending them to `linee`.
void CreaPaginaLinee(QWidget *panel, int first, int count, std::vector<LineaDocumento> &linee);

// A line of a thirty-line document: number, quantity, article code, description, the four
// values of the tyre's EU label (the tyre quote's only: null in the other documents),
// price, discount, amount, exemption box, article button.
struct LineaTrenta {
  QLabel *lblNum;
  Edit *txtQuant, *txtCodice, *txtDesc, *txtConsumo, *txtAderenza, *txtRumore, *txtOnde, *txtPrezzo, *txtPercSconto;
  QLabel *txtImporto;
  QCheckBox *chkEs;
  PictureButton *impMag;

  ControlliLineaTrenta controlli() const {
    return {txtQuant, txtCodice, txtDesc, txtConsumo, txtAderenza, txtRumore, txtOnde, txtPrezzo, txtPercSconto,
            txtImporto, chkEs};
  }
};

// The columns of a thirty-line page: with the four values of the tyre's EU label (the
// tyre quote), or quantity, code, description, price and discount only.
enum class ColonneTrenta { Pneumatico, Articolo };

// Places the column headings (the four label values under their pictograms) and five
// lines from `first` on a page of 945 x 230, appending them to `linee`. Tab runs line by
// line, each line's exemption box after its discount.
void CreaPaginaTrenta(QWidget *page, int first, std::vector<LineaTrenta> &linee,
                      ColonneTrenta colonne = ColonneTrenta::Pneumatico);
