/*
 * Builds and fills the back page of the 50-line documents from two tables: seven grid columns and
 * six boxes of the totals row. Layout draws the header band and body frame, a rule at each
 * kSeparatori x, then a heading and fifty cells per column. It finishes with each totals box,
 * holding either a numbered caption or a named total. Riempi walks the same tables to write editor
 * text into the cells and the three named totals; Compila is simply Layout followed by Riempi.
 */
#include "reports/RetroDocumento.h"

#include <QWidget>
#include <stdexcept>

#include "common/Text.h"
#include "ui/ControlText.h"

namespace RetroDocumento {

using namespace report;

namespace {

const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kBeige(0xF5, 0xF5, 0xDC);

const Qt::Alignment kSinistra = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment kDestra = Qt::AlignRight | Qt::AlignVCenter;

// A column of the grid: its cells' name prefix (the editor's line control), heading, x and
// width, the cells' size and alignment, and whether the cells are amounts (one blank after).
struct Colonna {
  const char *prefisso, *intestazione;
  double x, larghezza, punti;
  Qt::Alignment allineamento;
  // True for the three amount columns, whose cells get one blank appended when filled.
  bool importo;
};

const Colonna kColonne[] = {
    {"txtQuant", "Quant.", 2, 16, 9, kCentro, false},
    {"txtDescBene", "Descrizione bene o servizio", 20, 54, 8, kSinistra, false},
    {"txtPrezzoUni", "Prezzo unit.", 76, 24, 9, kDestra, true},
    {"txtPercSconto", "% Sc.", 102, 16, 9, kCentro, false},
    {"txtImponibile", "Imponibile", 120, 24, 9, kDestra, true},
    {"txtPercIva", "% IVA", 146, 16, 9, kCentro, false},
    {"txtPrezzoTot", "Prezzo tot.", 163.8, 24, 9, kDestra, true},
};
const double kSeparatori[] = {19, 75, 101, 119, 145, 162.8};

// A box of the totals row: its x, width and fill, and the text inside it (a fixed caption,
// or the total named by `nome` and read from the editor's `etichetta`).
struct Totale {
  double x, larghezza;
  QColor fondo;
  double xTesto, larghezzaTesto;
  const char *testo;
  // With `nome` null the box holds a fixed caption and nothing is filled; otherwise `nome` is the
  // value object and `etichetta` the editor control it is read from.
  const char *nome = nullptr, *etichetta = nullptr;
};

const Totale kTotali[] = {
    {1, 29, kLavanda, 2.4, 26, "Tot. imponibile:"},
    {30, 30, Qt::transparent, 31.8, 27, "---", "txtAllImponibile", "lblAllImponibile"},
    {62, 29, kLavanda, 63.6, 26, "Tot. imposta:"},
    {91, 30, Qt::transparent, 92.6, 27, "---", "txtAllImposta", "lblAllImposta"},
    {122.8, 36, kLavanda, 124.4, 33, "TOT. DOCUMENTO:"},
    {159, 30, kBeige, 160.4, 27, "---", "txtTotFattura", "lblTotFattura"},
};

ReportObject Testo(const QString &nome, const QRectF &box, const QString &testo, double punti,
                   Qt::Alignment allineamento) {
  // Every text on this page is Arial, black, on a transparent fill.
  return TextObject(nome, box, testo, FontSpec::pt(QStringLiteral("Arial"), punti), Qt::black, Qt::transparent,
                    allineamento);
}

}  // namespace

Report Layout(const QString &nome) {
  Report report;
  report.name = nome;
  report.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
  std::vector<ReportObject> &o = report.objects;
  o.push_back(RectangleObject(QStringLiteral("shpIntestazione"), QRectF(1, 1, 188, 6.8), kLavanda));
  // The body frame runs from 7 mm to 260.4 mm; row 50, at 10 + 5 x 49 = 255 mm and 4.4 mm high,
  // ends at 259.4, inside it.
  o.push_back(RectangleObject(QStringLiteral("shpCorpo"), QRectF(1, 7, 188, 253.4)));
  int n = 0;
  // The rules are numbered 1 to 6 in table order and span the header band and the body.
  for (double x : kSeparatori) o.push_back(LineObject(NomeNumerato(QStringLiteral("linColonna"), ++n), QPointF(x, 1.2), QPointF(x, 260.2)));
  n = 0;
  for (const Colonna &c : kColonne) {
    o.push_back(Testo(NomeNumerato(QStringLiteral("titColonna"), ++n), QRectF(c.x, 2.2, c.larghezza, 4.4),
                      QString::fromUtf8(c.intestazione), 9, kCentro));
    for (int riga = 1; riga <= kRighe; ++riga)
      o.push_back(Testo(NomeNumerato(QLatin1String(c.prefisso), riga), QRectF(c.x, 10 + 5.0 * (riga - 1), c.larghezza, 4.4),
                        QStringLiteral("Quant."), c.punti, c.allineamento));
  }
  n = 0;
  for (const Totale &t : kTotali) {
    // `n` counts every totals box, so shpTotale takes 1 to 6 while titTotale takes only the
    // caption boxes' numbers 1, 3 and 5.
    ++n;
    o.push_back(RectangleObject(NomeNumerato(QStringLiteral("shpTotale"), n), QRectF(t.x, 262, t.larghezza, 6.8), t.fondo));
    const QString oggetto = t.nome ? QString::fromLatin1(t.nome) : NomeNumerato(QStringLiteral("titTotale"), n);
    o.push_back(Testo(oggetto, QRectF(t.xTesto, 263.2, t.larghezzaTesto, 4.2), QString::fromUtf8(t.testo), 9,
                      t.nome ? kDestra : kSinistra));
  }
  o.push_back(Testo(QStringLiteral("txtPagina02"), QRectF(73.6, 271, 42.8, 4), QStringLiteral("Pagina 2 di 2"), 8,
                    kCentro));
  return report;
}

Report Compila(const QString &nome, const QWidget &editor) {
  Report report = Layout(nome);
  Riempi(report, editor);
  return report;
}

void Riempi(Report &report, const QWidget &editor) {
  for (const Colonna &c : kColonne)
    for (int riga = 1; riga <= kRighe; ++riga) {
      const QString cella = NomeNumerato(QLatin1String(c.prefisso), riga);
      // Reads the editor control with the cell's own name: txtPrezzoUni07 holding "12,50" prints
      // "12,50 ", while txtQuant07 holding "2" prints "2".
      report.object(cella).setText(TrimmedTextOf(editor, cella) + (c.importo ? QStringLiteral(" ") : QString()));
    }
  for (const Totale &t : kTotali)
    if (t.nome)
      report.object(QString::fromLatin1(t.nome)).setText(TrimmedTextOf(editor, QString::fromLatin1(t.etichetta)) + " ");
}

}  // namespace RetroDocumento
