#include "ui/PaginaLinee.h"

#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace {
// Place of each column on the page.
struct Colonna {
  int x, width;
};
constexpr Colonna kColonne[8] = {{40, 60}, {104, 300}, {434, 110}, {548, 60}, {612, 110}, {726, 74}, {804, 50}, {858, 70}};

Edit *Campo(QWidget *parent, const char *prefix, int n, const QRect &box, bool readOnly, Qt::Alignment align) {
  auto *edit = place(new Edit(parent), (QString::fromLatin1(prefix) + DueCifre(n)).toLatin1().constData(), box);
  edit->setReadOnly(readOnly);
  edit->setAlignment(align | Qt::AlignVCenter);
  return edit;
}
}  // namespace

const char *const kIntestazioniLinea[8] = {"Quant.", "Descrizione bene o servizio:", "Prezzo unitario:", "% Sc.",
                                           "Imponibile:", "% IVA:", "Esenz.", "Prezzo totale:"};

QString DueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

void CreaPaginaLinee(QWidget *panel, int first, int count, std::vector<LineaDocumento> &linee) {
  for (int c = 0; c < 8; ++c)
    placeLabel(panel, "", QString::fromUtf8(kIntestazioniLinea[c]), QRect(kColonne[c].x, 0, kColonne[c].width + 40, 16),
               designFont("Tahoma", 11));
  for (int row = 0; row < count; ++row) {
    const int n = first + row;
    const int y = 22 + row * 32;
    const auto box = [y](int column) { return QRect(kColonne[column].x, y, kColonne[column].width, 24); };
    LineaDocumento l{};
    l.lblRiga = placeLabel(panel, ("lblRiga" + DueCifre(n)).toLatin1().constData(), QStringLiteral("%1.").arg(n),
                           QRect(4, y, 32, 24), designFont("Verdana", 12, true));
    l.txtQuant = Campo(panel, "txtQuant", n, box(0), false, Qt::AlignHCenter);
    l.txtDescBene = Campo(panel, "txtDescBene", n, box(1).adjusted(0, 0, -26, 0), false, Qt::AlignLeft);
    l.impLinea = place(new PictureButton(panel, Pictures::emblem(QStringLiteral("…"), Pictures::kBlue, QSize(22, 22))),
                       ("impLinea" + DueCifre(n)).toLatin1().constData(), QRect(box(1).right() - 23, y + 1, 22, 22));
    l.txtPrezzoUni = Campo(panel, "txtPrezzoUni", n, box(2), false, Qt::AlignRight);
    l.txtPercSconto = Campo(panel, "txtPercSconto", n, box(3), false, Qt::AlignHCenter);
    l.txtImponibile = Campo(panel, "txtImponibile", n, box(4), true, Qt::AlignRight);
    l.txtPercIva = place(new ComboEdit(panel), ("txtPercIva" + DueCifre(n)).toLatin1().constData(), box(5));
    l.txtEsenz = Campo(panel, "txtEsenz", n, box(6), true, Qt::AlignHCenter);
    l.txtPrezzoTot = Campo(panel, "txtPrezzoTot", n, box(7), true, Qt::AlignRight);
    linee.push_back(l);
  }
}
