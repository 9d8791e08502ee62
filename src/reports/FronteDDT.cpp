/*
 * Lays out and fills the transport document's front page. It uses the shared head and foot from
 * FronteDocumento and places two tables of captioned white fields, two lavender bands, the beige
 * amounts box and the two signatures. Caselle turns each table entry into a caption, a box and a
 * value object whose names share the entry's suffix. Compila fills the value objects through
 * FronteDocumento::Riempi, which looks each one up under the same name as its control.
 */
#include "reports/FronteDDT.h"

#include <span>

#include "reports/FronteDocumento.h"

namespace FronteDDT {

using namespace report;
using namespace FronteDocumento;

namespace {

// A rectangle in report units (1/96 inch), as the layout is drawn.
QRectF U(double left, double top, double width, double height) {
  return QRectF(units(left), units(top), units(width), units(height));
}

// A field: its caption's top (the caption starts at the box's left edge and spans it), the
// white box, and the value object `nome` inside it; all in report units.
struct Casella {
  // nome must begin with a three-letter prefix, since Caselle swaps it for tit and shp to name the
  // caption and the box.
  const char *nome, *didascalia;
  double topDidascalia;
  // Left, top, width and height of the white box, then of the value object inside it.
  double box[4], valore[4];
};

// Captions and values 9 pt.
const Casella kBeni[] = {
    {"txtCliente", "COGNOME E NOME ACQUIRENTE:", 230.6, {3.8, 249.4, 347.7, 25.7}, {7.6, 254.0, 339.4, 15.9}},
    {"txtDitta", "DENOMINAZIONE DITTA:", 230.6, {366.6, 249.4, 347.7, 25.7}, {370.4, 254.0, 339.4, 15.9}},
    {"txtCodFisc", "CODICE FISCALE:", 283.5, {3.8, 302.4, 347.7, 25.7}, {7.6, 306.9, 339.4, 15.9}},
    {"txtRecapito", "TELEFONO PREFERENZIALE:", 283.5, {366.6, 302.4, 223.0, 25.7}, {370.4, 306.9, 214.7, 15.9}},
    {"txtCapRes", "CAP:", 283.5, {604.7, 302.4, 105.8, 25.7}, {608.5, 306.9, 97.5, 15.9}},
    {"txtIndirizzoRes", "RESIDENTE IN VIA / PIAZZA:", 336.4, {3.8, 355.3, 347.7, 25.7}, {7.6, 359.8, 339.4, 15.9}},
    {"txtComuneRes", "COMUNE DI RESIDENZA:", 336.4, {366.6, 355.3, 275.9, 25.7}, {370.4, 359.8, 268.3, 15.9}},
    {"txtProvRes", "PROV.", 336.4, {657.6, 355.3, 56.7, 25.7}, {661.4, 359.8, 48.4, 15.9}},
    {"txtAspetto", "ASPETTO ESTERIORE DEI BENI:", 434.6, {3.8, 453.5, 710.6, 25.7}, {7.6, 458.1, 702.2, 15.9}},
    {"txtNote", "NOTE:", 487.6, {3.8, 506.5, 347.7, 25.7}, {7.6, 511.0, 339.4, 15.9}},
    {"txtPagamento", "MODALITA' DI PAGAMENTO:", 487.6, {366.6, 506.5, 347.7, 25.7}, {370.4, 511.0, 339.4, 15.9}},
    {"txtPeso", "PESO DEI BENI:", 540.5, {3.8, 559.4, 347.7, 25.7}, {7.6, 563.9, 339.4, 15.9}},
    {"txtBordo", "PERSONE A BORDO:", 540.5, {366.6, 559.4, 347.7, 25.7}, {370.4, 563.9, 339.4, 15.9}},
    {"txtVettore", "VETTORE:", 593.4, {3.8, 612.3, 491.3, 25.7}, {7.6, 616.8, 483.0, 15.9}},
    {"txtColli", "NUMERO COLLI:", 593.4, {510.2, 612.3, 204.1, 25.7}, {514.0, 616.8, 195.8, 15.9}},
    {"txtLuogo", "LUOGO DI DESTINAZIONE:", 646.3, {3.8, 665.2, 449.8, 25.7}, {7.6, 669.7, 441.4, 15.9}},
    {"txtInterno", "INTERNO:", 646.3, {464.9, 665.2, 75.6, 25.7}, {468.7, 669.7, 67.3, 15.9}},
    {"txtPiano", "PIANO:", 646.3, {551.8, 665.2, 75.6, 25.7}, {555.6, 669.7, 67.3, 15.9}},
    {"txtScala", "SCALA:", 646.3, {638.7, 665.2, 75.6, 25.7}, {642.5, 669.7, 67.3, 15.9}},
};

// Captions 7 pt, values 8 pt.
const Casella kTrasporto[] = {
    {"txtCausale", "CAUSALE DEL TRASPORTO:", 744.6, {3.8, 760.4, 347.7, 21.9}, {7.6, 764.2, 339.4, 15.1}},
    {"txtRiferimenti", "RIFERIMENTI:", 744.6, {366.6, 760.4, 347.7, 21.9}, {370.4, 764.2, 339.4, 15.1}},
    {"txtPorto", "PORTO:", 789.9, {3.8, 805.0, 347.7, 21.9}, {7.6, 808.8, 339.4, 15.1}},
    {"txtCura", "TRASPORTO A CURA DI:", 789.9, {366.6, 805.0, 347.7, 21.9}, {370.4, 808.8, 339.4, 15.1}},
    {"txtInizio", "DATA E ORA INIZIO TRASPORTO:", 835.3, {3.8, 851.1, 347.7, 21.9}, {7.6, 854.2, 339.4, 15.1}},
    {"txtConsegna", "DATA E ORA CONSEGNA DELLA MERCE:", 880.6, {3.8, 896.5, 347.7, 21.9}, {7.6, 899.5, 339.4, 15.1}},
};

// An amount row of the beige box: a left-aligned caption and a right-aligned value, both in
// `colore`.
struct Importo {
  const char *nome, *didascalia;
  double top;
  QColor colore;  // of caption and value
};
// Rows 15.1 high at tops about 22.7 apart, all inside shpImporti (842.1 to 917.7); the last ends
// at 910.8.
const Importo kImporti[] = {
    {"txtPrezzo", "PREZZO TOTALE:", 850.4, Qt::black},
    {"txtAcconto", "ACCONTO:", 873.1, kMarrone},
    {"txtSaldo", "SALDO:", 895.7, kMarrone},
};

// For each field it pushes caption, box and value in that order; txtCapRes gives titCapRes,
// shpCapRes and txtCapRes. The caption height is passed in. At 15.1 for the goods, titCapRes ends
// at 298.6, above its box at 302.4; at 12.9 for transport, captions end at 757.5, above boxes at
// 760.4.
void Caselle(std::vector<ReportObject> &o, std::span<const Casella> caselle, double puntiDidascalia,
             double altezzaDidascalia, double puntiValore) {
  for (const Casella &c : caselle) {
    const QString nome = QString::fromLatin1(c.nome);
    o.push_back(Testo(QStringLiteral("tit") + nome.mid(3), U(c.box[0], c.topDidascalia, c.box[2], altezzaDidascalia),
                      QString::fromUtf8(c.didascalia), puntiDidascalia));
    o.push_back(RectangleObject(QStringLiteral("shp") + nome.mid(3), U(c.box[0], c.box[1], c.box[2], c.box[3]),
                                Qt::white));
    o.push_back(Testo(nome, U(c.valore[0], c.valore[1], c.valore[2], c.valore[3]), QString(), puntiValore));
  }
}

// A lavender band across the page with its title centred in 9 pt.
void Banda(std::vector<ReportObject> &o, const char *nome, double top, const char *titolo) {
  // The band has the size of a full-width field box, and its title is inset as a field's value is.
  o.push_back(RectangleObject(QStringLiteral("shp") + nome, U(3.8, top, 710.6, 25.7), kLavanda));
  o.push_back(Testo(QStringLiteral("tit") + nome, U(7.6, top + 4.5, 702.2, 15.9), QString::fromUtf8(titolo), 9,
                    kCentro));
}

}  // namespace

Report Layout() {
  Report report;
  report.name = QStringLiteral("DDT Fronte");
  report.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
  std::vector<ReportObject> &o = report.objects;

  Testata(o, QStringLiteral("DOCUMENTO DI TRASPORTO"), QStringLiteral("D.D.T. N."));
  Caselle(o, kBeni, 9, 15.1, 9);
  // This band at 400.6 falls between the buyer's fields, whose last boxes end at 381.0, and the
  // goods fields from 434.6, although it is pushed after all of kBeni.
  Banda(o, "Beni", 400.6, "DESCRIZIONE BENI");
  // This band sits under the destination fields (ending at 690.9) and above the transport captions
  // starting at 744.6.
  Banda(o, "Trasporto", 710.6, "DESCRIZIONE TRASPORTO");
  Caselle(o, kTrasporto, 7, 12.9, 8);

  // The amounts box takes the right column (366.6 in, 347.7 wide), beside the start and delivery
  // times on the left.
  o.push_back(RectangleObject(QStringLiteral("shpImporti"), U(366.6, 842.1, 347.7, 75.6), kBeige));
  for (const Importo &i : kImporti) {
    const QString nome = QString::fromLatin1(i.nome);
    o.push_back(Testo(QStringLiteral("tit") + nome.mid(3), U(378.0, i.top, 132.3, 15.1),
                      QString::fromUtf8(i.didascalia), 9, Qt::AlignLeft | Qt::AlignTop, i.colore));
    // The value ends at 514 + 189 = 703.0, inside the box's right edge at 714.3.
    o.push_back(Testo(nome, U(514.0, i.top, 189.0, 15.1), QString(), 9, Qt::AlignRight | Qt::AlignTop, i.colore));
  }

  o.push_back(Testo(QStringLiteral("titFirmaVettore"), U(15.1, 929.8, 302.4, 15.1),
                    QStringLiteral("FIRMA DEL VETTORE:"), 9));
  // Each signature rule lies 56.7 below its caption and is as wide as it.
  o.push_back(LineObject(QStringLiteral("linFirmaVettore"), QPointF(units(15.1), units(986.5)), units(302.4)));
  o.push_back(Testo(QStringLiteral("titFirmaRitiro"), U(400.6, 929.8, 302.4, 15.1),
                    QStringLiteral("FIRMA DI CHI RITIRA LA MERCE:"), 9));
  o.push_back(LineObject(QStringLiteral("linFirmaRitiro"), QPointF(units(400.6), units(986.5)), units(302.4)));
  Piede(o, QStringLiteral("I dati dell'Acquirente saranno trattati nel rispetto della normativa vigente sulla "
                          "privacy e non saranno forniti a terzi."));
  return report;
}

Report Compila(const QWidget &editor, const QImage &logo, const QDateTime &adesso) {
  // The layout is built afresh on each call, so no text from an earlier fill carries over.
  Report report = Layout();
  CompilaTestata(report, editor, logo, adesso);
  // This skip is by position: moving txtCliente away from the head of kBeni would drop another
  // field and overwrite txtCliente with a control's text.
  Riempi(report, editor, std::span(kBeni).subspan(1));  // txtCliente, the first, has no control
  Riempi(report, editor, kTrasporto);
  // Each amount ends with one blank, e.g. "100,00" prints as "100,00 ".
  Riempi(report, editor, kImporti, QStringLiteral(" "));
  return report;
}

}  // namespace FronteDDT
