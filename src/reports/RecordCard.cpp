/*
 * Builds the registry card from fixed objects. layout places a painted folder picture, an orange
 * title bar, 24 teal label cells each beside a value text, and an orange footer. filled writes a
 * Card into those objects by name and stamps the footer with the current date and time. Each of
 * the three commands builds a fresh filled card and passes it through prepare before the preview,
 * the printer or the PDF export.
 */
#include "reports/RecordCard.h"

#include <QPainter>
#include <QPainterPath>

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Text.h"
#include "report/Output.h"
#include "reports/DocumentDialog.h"

namespace RecordCard {

using namespace report;

namespace {

const QString kReportName = QStringLiteral("Scheda informativa");
const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);

// The card's own picture: a folder with a sheet in it.
QImage FolderIcon() {
  // A 170 x 130 ARGB canvas cleared to transparent, so only the drawn folder shows on the card.
  QImage image(170, 130, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor back(0xE0, 0x9A, 0x1E), front(0xF6, 0xC1, 0x4B), outline(0x8A, 0x5A, 0x10);
  painter.setPen(QPen(outline, 3));
  // The folder's back with its tab: a rounded corner at the upper left, the tab edge slanting down
  // from (58, 8) to (70, 20), then the full body down to y 120.
  QPainterPath tab;
  tab.moveTo(8, 24);
  tab.lineTo(8, 14);
  tab.quadTo(8, 8, 14, 8);
  tab.lineTo(58, 8);
  tab.lineTo(70, 20);
  tab.lineTo(156, 20);
  tab.quadTo(162, 20, 162, 26);
  tab.lineTo(162, 120);
  tab.lineTo(8, 120);
  tab.closeSubpath();
  painter.setBrush(back);
  painter.drawPath(tab);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(26, 30, 118, 70));
  painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 3));
  // Grey lines on the sheet at y 44, 58 and 72; the next step, 86, exceeds 84 and ends the loop.
  for (int y = 44; y <= 84; y += 14)
    painter.drawLine(QPointF(38, y), QPointF(132, y));
  // The front flap is drawn after the sheet, so it covers the sheet from y 56 downward and only
  // its top shows.
  painter.setPen(QPen(outline, 3));
  painter.setBrush(front);
  QPainterPath flap;
  flap.moveTo(8, 122);
  flap.lineTo(20, 56);
  flap.lineTo(166, 56);
  flap.lineTo(162, 122);
  flap.closeSubpath();
  painter.drawPath(flap);
  return image;
}

}  // namespace

Report layout() {
  Report card;
  card.name = kReportName;
  card.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
  const QString arial = QStringLiteral("Arial");
  const Qt::Alignment middleLeft = Qt::AlignLeft | Qt::AlignVCenter;
  auto &objects = card.objects;
  objects.push_back(PictureObject(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13), FolderIcon()));
  objects.push_back(TextObject(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), QStringLiteral("Titolo Scheda"),
                               FontSpec::pt(arial, 16), Qt::white, kDarkOrange, Qt::AlignCenter));
  objects.push_back(LineObject(QStringLiteral("linSepara01"), QPointF(23, 16), 165));
  // Row tops are 24 + 10 (row - 1): row 24 starts at 254 mm and ends at 260, above the closing
  // rule at 265.
  for (int row = 1; row <= kRows; ++row) {
    const double top = 24 + 10 * (row - 1);
    // Both cells of a row carry the design text "Campo n" until filled.
    const QString design = QStringLiteral("Campo %1").arg(row);
    objects.push_back(TextObject(NomeNumerato(QStringLiteral("titCampo"), row), QRectF(3, top, 52, 6), design, FontSpec::pt(arial, 9),
                                 Qt::white, kTeal, middleLeft));
    objects.push_back(TextObject(NomeNumerato(QStringLiteral("txtCampo"), row), QRectF(60, top, 128, 6), design,
                                 FontSpec::pt(arial, 10), Qt::black, Qt::transparent, middleLeft));
  }
  objects.push_back(LineObject(QStringLiteral("linSepara02"), QPointF(3, 265), 185));
  objects.push_back(TextObject(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), QStringLiteral("Termine scheda"),
                               FontSpec::pt(arial, 10), Qt::white, kDarkOrange, Qt::AlignCenter));
  return card;
}

Report filled(const Card &card) {
  Report printout = layout();
  printout.object(QStringLiteral("txtTitolo")).setText(card.title);
  for (int row = 1; row <= kRows; ++row) {
    // Rows past card.rows.size() get empty label and value, which replaces their design text; rows
    // given beyond 24 are never read.
    const bool given = row <= int(card.rows.size());
    printout.object(NomeNumerato(QStringLiteral("titCampo"), row)).setText(given ? card.rows[row - 1].label : QString());
    printout.object(NomeNumerato(QStringLiteral("txtCampo"), row)).setText(given ? card.rows[row - 1].value : QString());
  }
  // The clock is read once, so the date and the time in the footer come from the same instant.
  const QDateTime now = Clock::now();
  printout.object(QStringLiteral("txtCalce"))
      .setText(QStringLiteral("Stampa eseguita in data ") + FormatDate(now.date()) + QStringLiteral(" alle ore ") +
               FormatTime(now.time()));
  return printout;
}

// Anteprima, Stampa and CreaPdf each rebuild the card from `card`, so every output reflects the
// card as passed at that moment.
void Anteprima(QWidget *owner, const Card &card) { preview(owner, prepare(filled(card))); }

void Stampa(QWidget *owner, const Card &card) { print(owner, prepare(filled(card))); }

void CreaPdf(const Card &card) {
  CreaPdfEOffriApertura(prepare(filled(card)), card.pdfFileName, {kReportName, kReportName});
}

}  // namespace RecordCard
