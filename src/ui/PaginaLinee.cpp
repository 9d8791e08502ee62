/*
 * Builds the line pages of the document editors. Each page gets column headings as unnamed labels,
 * then each line's controls, named with the line's number. Each line's controls are gathered in a
 * struct that is appended to the caller's vector. The thirty-line layout picks one of two column
 * tables and the places of its tail (amount, exemption box, button). Controls are created line by
 * line in column order, which gives Qt's default Tab order.
 */
#include "ui/PaginaLinee.h"

#include <optional>
#include <span>

#include "ui/EtichettaUe.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace {
// Place of each column on the page.
struct Colonna {
  int x, width;
};
// Positions are in design units; a heading label is 40 wider than its field, so "Descrizione bene
// o servizio:" gets 340 over a 300-wide field.
constexpr Colonna kColonne[8] = {{40, 60}, {104, 300}, {434, 110}, {548, 60}, {612, 110}, {726, 74}, {804, 50}, {858, 70}};

// Works as placeEdit does, but the name carries the line number as NomeNumerato builds it;
// vertical centring is always added to the given alignment.
Edit *Campo(QWidget *parent, const char *prefix, int n, const QRect &box, bool readOnly, Qt::Alignment align) {
  auto *edit = place(new Edit(parent), NomeNumerato(prefix, n).constData(), box);
  edit->setReadOnly(readOnly);
  edit->setAlignment(align | Qt::AlignVCenter);
  return edit;
}
}  // namespace

const char *const kIntestazioniLinea[8] = {"Quant.", "Descrizione bene o servizio:", "Prezzo unitario:", "% Sc.",
                                           "Imponibile:", "% IVA:", "Esenz.", "Prezzo totale:"};

QString DidascaliaLinea(int colonna, int n) {
  return QStringLiteral("%1 della linea %2").arg(QString::fromUtf8(kIntestazioniLinea[colonna]).remove(u':').trimmed()).arg(n);
}

void CreaPaginaLinee(QWidget *panel, int first, int count, std::vector<LineaDocumento> &linee) {
  for (int c = 0; c < 8; ++c)
    placeLabel(panel, "", QString::fromUtf8(kIntestazioniLinea[c]), QRect(kColonne[c].x, 0, kColonne[c].width + 40, 16),
               designFont("Tahoma", 11));
  for (int row = 0; row < count; ++row) {
    const int n = first + row;
    // Lines stand 32 apart below the 16-high headings: row 2 sits at y = 86, and its 24-high
    // fields end at 110.
    const int y = 22 + row * 32;
    const auto box = [y](int column) { return QRect(kColonne[column].x, y, kColonne[column].width, 24); };
    LineaDocumento l{};
    l.lblRiga = placeLabel(panel, NomeNumerato("lblRiga", n).constData(), QStringLiteral("%1.").arg(n),
                           QRect(4, y, 32, 24), designFont("Verdana", 12, true));
    l.txtQuant = Campo(panel, "txtQuant", n, box(0), false, Qt::AlignHCenter);
    // The description is 26 narrower to leave room for the picker: box(1) runs from 104 to 403,
    // the field ends at 377 and the button spans 380 to 401.
    l.txtDescBene = Campo(panel, "txtDescBene", n, box(1).adjusted(0, 0, -26, 0), false, Qt::AlignLeft);
    l.impLinea = place(new PictureButton(panel, Pictures::emblem(QStringLiteral("…"), Pictures::kBlue, QSize(22, 22))),
                       NomeNumerato("impLinea", n).constData(), QRect(box(1).right() - 23, y + 1, 22, 22));
    l.txtPrezzoUni = Campo(panel, "txtPrezzoUni", n, box(2), false, Qt::AlignRight);
    l.txtPercSconto = Campo(panel, "txtPercSconto", n, box(3), false, Qt::AlignHCenter);
    l.txtImponibile = Campo(panel, "txtImponibile", n, box(4), true, Qt::AlignRight);
    l.txtPercIva = place(new ComboEdit(panel), NomeNumerato("txtPercIva", n).constData(), box(5));
    l.txtEsenz = Campo(panel, "txtEsenz", n, box(6), true, Qt::AlignHCenter);
    l.txtPrezzoTot = Campo(panel, "txtPrezzoTot", n, box(7), true, Qt::AlignRight);
    linee.push_back(l);
  }
}

namespace {
// The thirty-line columns: edit fields, then the amount, the exemption box and the button.
struct ColonnaTrenta {
  // Points to the LineaTrenta member this column fills, so one loop serves both tables.
  Edit *LineaTrenta::*campo;
  const char *prefix;
  const char *heading;  // caption, or the name of a label value's pictogram
  int x, width;
  Qt::Alignment align;
  // Set only for the tyre label columns: the heading is then a pictogram named by `heading`
  // instead of a caption.
  std::optional<EtichettaUe> pictogram = {};
};
const ColonnaTrenta kColonnePneumatico[] = {
    {&LineaTrenta::txtQuant, "txtQuant", "Quant.", 44, 45, Qt::AlignHCenter},
    {&LineaTrenta::txtCodice, "txtCodice", "Codice art.", 100, 100, Qt::AlignLeft},
    {&LineaTrenta::txtDesc, "txtDesc", "Descrizione:", 212, 174, Qt::AlignLeft},
    {&LineaTrenta::txtConsumo, "txtConsumo", "imgConsumo", 398, 40, Qt::AlignHCenter, EtichettaUe::Consumo},
    {&LineaTrenta::txtAderenza, "txtAderenza", "imgAderenza", 450, 40, Qt::AlignHCenter,
     EtichettaUe::Aderenza},
    {&LineaTrenta::txtRumore, "txtRumore", "imgRumore", 502, 40, Qt::AlignHCenter, EtichettaUe::Rumore},
    {&LineaTrenta::txtOnde, "txtOnde", "imgOnde", 554, 40, Qt::AlignHCenter, EtichettaUe::Onde},
    {&LineaTrenta::txtPrezzo, "txtPrezzo", "Prezzo:", 606, 94, Qt::AlignRight},
    {&LineaTrenta::txtPercSconto, "txtPercSconto", "% Sc.", 712, 46, Qt::AlignHCenter},
};
// Without the label columns, those four fields stay null in every line.
const ColonnaTrenta kColonneArticolo[] = {
    {&LineaTrenta::txtQuant, "txtQuant", "Quant.", 44, 54, Qt::AlignHCenter},
    {&LineaTrenta::txtCodice, "txtCodice", "Codice articolo:", 106, 142, Qt::AlignLeft},
    {&LineaTrenta::txtDesc, "txtDesc", "Descrizione:", 256, 300, Qt::AlignLeft},
    {&LineaTrenta::txtPrezzo, "txtPrezzo", "Prezzo:", 564, 108, Qt::AlignRight},
    {&LineaTrenta::txtPercSconto, "txtPercSconto", "% Sc.", 680, 54, Qt::AlignHCenter},
};
// Where the amount (its rectangle), the exemption box and the article button stand.
struct CodaTrenta {
  int importo, larghezzaImporto, esente, articolo;
};
const QColor kBluScuro(0xFF00008B);
}  // namespace

void CreaPaginaTrenta(QWidget *page, int first, std::vector<LineaTrenta> &linee, ColonneTrenta tipo) {
  const bool pneumatico = tipo == ColonneTrenta::Pneumatico;
  const auto colonne = pneumatico ? std::span<const ColonnaTrenta>(kColonnePneumatico)
                                  : std::span<const ColonnaTrenta>(kColonneArticolo);
  // The tail sits further left for articles because their columns end at 734 against 758: the
  // amount is at 766, 94 wide, for tyres and at 742, 100 wide, for articles.
  const CodaTrenta coda = pneumatico ? CodaTrenta{766, 94, 871, 910} : CodaTrenta{742, 100, 856, 900};
  const QFont caption = designFont("Verdana", 10);
  for (const ColonnaTrenta &c : colonne) {
    if (c.pictogram)
      placePicture(page, c.heading, PittogrammaUe(*c.pictogram, {40, 19}), {c.x, 42});
    else
      placeLabel(page, "", QString::fromUtf8(c.heading), {c.x, 48, c.width + 10, 16}, caption, kBluScuro);
  }
  placeLabel(page, "", QStringLiteral("Importo tot."), {coda.importo + 3, 48, 90, 16}, caption, kBluScuro);
  placeLabel(page, "", QStringLiteral("Es."), {coda.esente, 48, 30, 16}, caption, kBluScuro);
  for (int k = 0; k < 5; ++k) {
    // Five lines start at y = 66, 32 apart: the last (k = 4) stands at 194 and ends at 216, inside
    // the 230-high page.
    const int n = first + k, y = 66 + 32 * k;
    LineaTrenta l{};
    l.lblNum = placeLabel(page, NomeNumerato("lblNum", n).constData(), QStringLiteral("%1.").arg(n),
                          {6, y, 30, 22}, designFont("Verdana", 12, true), QColor(0xFF800000));
    l.lblNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const ColonnaTrenta &colonna : colonne) {
      Edit *edit = Campo(page, colonna.prefix, n, {colonna.x, y, colonna.width, 22}, false, colonna.align);
      edit->setFont(designFont("Verdana", 12, true));
      // Assigns through the member pointer, e.g. to txtConsumo for the tyre table's fourth column.
      l.*colonna.campo = edit;
    }
    // The frame is created before the amount label so that the label, a later sibling, is drawn
    // above it.
    auto *riquadro = place(new QLabel(page), NomeNumerato("shpImporto", n).constData(),
                           {coda.importo, y, coda.larghezzaImporto, 22});
    riquadro->setStyleSheet(QStringLiteral("background: #FDF1DA;"));
    setHintBackground(riquadro);  // the amount's frame, behind its text
    // The amount is a label, not a field: it sits 3 in from its frame and is 8 narrower, so for
    // tyres it spans 86 from x 769.
    l.txtImporto = placeLabel(page, NomeNumerato("txtImporto", n).constData(), QString(),
                              {coda.importo + 3, y, coda.larghezzaImporto - 8, 22}, designFont("Verdana", 12, true));
    l.txtImporto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Created after the line's fields, so Tab reaches the exemption box after the discount.
    l.chkEs = place(new QCheckBox(page), NomeNumerato("chkEs", n).constData(), {coda.esente, y - 1, 26, 25});
    l.impMag = place(new PictureButton(page, Pictures::emblem(QStringLiteral("…"), Pictures::kBlue, QSize(22, 22))),
                     NomeNumerato("impMag", n).constData(), {coda.articolo, y, 22, 22});
    linee.push_back(l);
  }
}
