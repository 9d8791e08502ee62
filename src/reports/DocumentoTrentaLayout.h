#pragma once
// The one-page documents of thirty lines on paper (A4 portrait, margins 10 mm, every
// object placed on the page in mm): the logo, the number box, issuer and customer,
// references and payment box, the note, the thirty lines under their heads (row n at
// 88 + 5 (n - 1) mm), the totals, and the family's own box below them (the transport data
// and signatures, or the vehicle) with the privacy line. Texts are Arial, one line cut at
// their box's edge, named as the editor's control they show (txtNumFatt, txtQuant07, ...).
// The fill joins each caption to its control's trimmed text; the customer's VAT number and
// tax code print only with a value. A family is the table `FamigliaTrenta`.
#include <QImage>
#include <QString>
#include <vector>

#include "report/Layout.h"
#include "reports/DocumentDialog.h"
#include "reports/PaginaTrenta.h"

class QWidget;

namespace DocumentoTrentaLayout {

constexpr int kRighe = 30;
// The top of line n's row: 88 mm for line 1, 5 mm lower for each next line.
constexpr double TopRiga(int n) { return 88.0 + 5.0 * (n - 1); }

// A text of the family's box: where it stands, its size, and the caption printed before
// the trimmed text of the editor's control `controllo` (none: the caption alone).
struct TestoBlocco {
  const char *name;
  double x, y, width, height, points;
  const char *caption;
  const char *controllo = nullptr;
};

struct FamigliaTrenta {
  QString nome;               // the report's name, "Documento di Trasporto"
  QString titoloNumero;       // "Documento di Trasporto n. "
  QString titoloTotale;       // "TOT. DDT"
  double altezzaBlocco;       // of the box below the totals, shpDatiVeicolo
  std::vector<PaginaTrenta::Tratto> tratti;  // the rules of the family's box
  std::vector<TestoBlocco> testi;
  // The privacy line of each copy (print, preview, PDF): its text, where it stands and
  // its width.
  QString privacy[3];
  double privacyY, privacyLarghezza[3];
  // Whether the captions of the first five totals print bold on each copy (the document
  // total's always does).
  bool titoliTotaliGrassetto[3] = {false, false, false};
};

// The page as designed for that copy, nothing filled.
report::Report Documento(const FamigliaTrenta &famiglia, Uscita uscita);
// The page filled from the editor's controls as they stand (TrimmedTextOf: a control the
// editor lacks is a programming error), the logo in its frame.
report::Report Compila(const FamigliaTrenta &famiglia, const QWidget &editor, const QImage &logo, Uscita uscita);

// The transport documents' family: the transport data, the carriage terms and the two
// signature fields.
const FamigliaTrenta &Trasporto();
// The quotes' family: the six vehicle data in two columns.
const FamigliaTrenta &Veicolo();

}  // namespace DocumentoTrentaLayout
