/*
 * Builds the head and foot shared by the fifty-line sales documents' fronts and fills the head
 * from the editor. Testata and Piede only push objects with their design texts. CompilaTestata
 * then looks objects up by name and overwrites them. It must therefore run on a report that
 * already holds the head and a txtCliente object, which Testata does not create.
 */
#include "reports/FronteDocumento.h"

#include <QWidget>
#include <stdexcept>

#include "common/Dates.h"
#include "common/Text.h"
#include "ui/ControlText.h"

namespace FronteDocumento {

using namespace report;

// Exported for the pages' own fields and bands; kCremisi stays private to the printing-time line.
const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kBeige(0xF5, 0xF5, 0xDC);
const QColor kMarrone(0xA5, 0x2A, 0x2A);

namespace {
const QColor kCremisi(0xDC, 0x14, 0x3C);

// The controls whose trimmed text fills the head's object of the same name.
const char *const kIntestazione[] = {"txtNumero", "txtData", "txtVenditore", "txtIndirizzoVen", "txtTelVen"};
}  // namespace

// The font keeps its default weight (no bold option here) on a transparent ground.
ReportObject Testo(const QString &nome, const QRectF &box, const QString &testo, double punti,
                   Qt::Alignment allineamento, const QColor &colore) {
  return TextObject(nome, box, testo, FontSpec::pt(QStringLiteral("Arial"), punti), colore, Qt::transparent,
                    allineamento);
}

void Testata(std::vector<ReportObject> &o, const QString &titolo, const QString &numero) {
  o.push_back(RectangleObject(QStringLiteral("shpTitolo"), QRectF(1, 1, 188, 6.8), kLavanda));
  o.push_back(Testo(QStringLiteral("txtTipoDocumento"), QRectF(2, 2.2, 185.8, 4.6), titolo, 11, kCentro));
  o.push_back(PictureObject(QStringLiteral("imgLogo"), QRectF(2, 10, 79, 39), QImage(), Qt::AlignLeft | Qt::AlignTop));
  // CompilaTestata overwrites these design texts and the one of txtOraStampa.
  o.push_back(Testo(QStringLiteral("txtVenditore"), QRectF(83, 10, 106, 5), QStringLiteral("VENDITORE"), 9));
  o.push_back(Testo(QStringLiteral("txtIndirizzoVen"), QRectF(83, 17, 106, 4), QStringLiteral("INDIRIZZO"), 9));
  o.push_back(Testo(QStringLiteral("txtTelVen"), QRectF(83, 23, 106, 4), QStringLiteral("RECAPITI"), 9));
  o.push_back(RectangleObject(QStringLiteral("shpNumero"), QRectF(83, 30, 106, 9), kBeige));
  o.push_back(Testo(QStringLiteral("titNumero"), QRectF(84, 32.5, 35, 4), numero, 9));
  o.push_back(Testo(QStringLiteral("txtNumero"), QRectF(120, 32.5, 68, 4), QString(), 9));
  o.push_back(RectangleObject(QStringLiteral("shpData"), QRectF(83, 41, 106, 8), kBeige));
  o.push_back(Testo(QStringLiteral("titData"), QRectF(84, 43, 35, 4), QStringLiteral("Data emissione:"), 9));
  o.push_back(Testo(QStringLiteral("txtData"), QRectF(120, 43, 68, 4), QString(), 9));
  // The rules at 52 and 58 frame the printing-time line, which spans 53 to 57.
  o.push_back(LineObject(QStringLiteral("linOra01"), QPointF(1, 52), 188));
  o.push_back(Testo(QStringLiteral("txtOraStampa"), QRectF(1, 53, 188, 4),
                    QStringLiteral("STAMPATO E SOTTOSCRITTO IN DATA GG/MM/AAAA ALLE ORE HH:MM:NN"), 9, kCentro,
                    kCremisi));
  o.push_back(LineObject(QStringLiteral("linOra02"), QPointF(1, 58), 188));
}

void Piede(std::vector<ReportObject> &o, const QString &privacy) {
  o.push_back(RectangleObject(QStringLiteral("shpPrivacy"), QRectF(1, 263, 188, 5.8)));
  o.push_back(Testo(QStringLiteral("titPrivacy"), QRectF(2, 264, 185.8, 4), privacy, 8));
  // The page count is fixed text.
  o.push_back(Testo(QStringLiteral("txtPagina01"), QRectF(73.6, 271, 42.8, 4), QStringLiteral("Pagina 1 di 2"), 8,
                    kCentro));
}

void CompilaTestata(Report &report, const QWidget &editor, const QImage &logo, const QDateTime &adesso) {
  report.object(QStringLiteral("imgLogo")).setPicture(logo);
  // Each of the five head objects takes the trimmed text of its own control, so the editor must
  // have all five.
  for (const char *nome : kIntestazione) report.object(QString::fromLatin1(nome)).setText(TrimmedTextOf(editor, QString::fromLatin1(nome)));
  // Uses the `adesso` passed in rather than reading the clock here.
  report.object(QStringLiteral("txtOraStampa"))
      .setText("Stampato e sottoscritto in data " + FormatDate(adesso.date()) + " alle ore " +
               FormatTime(adesso.time()));
  // txtCliente comes from the page's own field table. Surname and first name are joined by one
  // blank even when either is empty.
  report.object(QStringLiteral("txtCliente"))
      .setText(TrimmedTextOf(editor, QStringLiteral("txtCognome")) + " " + TrimmedTextOf(editor, QStringLiteral("txtNome")));
}

}  // namespace FronteDocumento
