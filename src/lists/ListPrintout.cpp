/*
 * Builds the list printout's layout in code, fills it with a title and rows, and prints it.
 * layout() makes a title bar, a single data band holding one multi-line memo, and a page footer
 * bar, both bars white bold Verdana on the same colour. fill() looks its objects and band up by
 * name, so it needs a report made by layout(), and it sizes the memo and its band from the number
 * of rows. StampaLista chains layout, fill, an optional footer text, then prepare and print.
 */
#include "lists/ListPrintout.h"

#include "lists/ListPrintoutLayout.h"
#include "report/Output.h"

namespace ListPrintout {

using namespace report;

namespace {
// The background shared by the title and footer bars, whose text is white.
const QColor kBar(0x70, 0x80, 0x90);  // slate grey
}

Report layout() {
  Report printout;
  printout.name = QStringLiteral("Riepilogo dati");
  printout.page = {QPageSize::A4, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)};
  const FontSpec barFont = FontSpec::px(QStringLiteral("Verdana"), 12, true);
  const Qt::Alignment centred = Qt::AlignCenter;

  Band title{BandKind::Title, QStringLiteral("ReportTitle"), units(30.23624), false, {}};
  title.objects.push_back(TextObject(QStringLiteral("txtTitolo"),
                                     QRectF(units(7.55906), units(3.77953), units(1031.81169), units(18.89765)),
                                     QStringLiteral("Riepilogo"), barFont, Qt::white, kBar, centred));

  // Height 0 here: fill() gives the band its height from the rows.
  Band data{BandKind::Data, QStringLiteral("MasterData"), 0, true, {}};
  // The memo's height is also 0 until fill(); its lines stand kRowPitchUnits apart.
  ReportObject rows = TextObject(QStringLiteral("txtRiepilogo"), QRectF(units(11.33859), 0, units(1031.81169), 0),
                                 QString(), FontSpec::pt(QStringLiteral("Courier New"), 8));
  rows.lineHeight = units(kRowPitchUnits);
  data.objects.push_back(rows);

  Band footer{BandKind::PageFooter, QStringLiteral("Footer"), units(30.23624), false, {}};
  footer.objects.push_back(TextObject(QStringLiteral("txtPagina"),
                                      QRectF(units(11.33859), units(7.55906), units(1028.03216), units(18.89765)),
                                      QStringLiteral("Stampa eseguita in data [DATE]"), barFont, Qt::white, kBar,
                                      centred));

  printout.bands = {title, data, footer};
  return printout;
}

void fill(Report &printout, const QString &title, const QStringList &rows) {
  printout.object(QStringLiteral("txtTitolo")).setText(title);
  ReportObject &memo = printout.object(QStringLiteral("txtRiepilogo"));
  // Clearing first means a second fill on the same report replaces the rows instead of adding to
  // them.
  memo.clearLines();
  for (const QString &row : rows)
    memo.addLine(row);
  // Example: 100 rows give the memo units(1282.2), and the band below gets that plus units(10).
  memo.setHeight(units(memo.lines.size() * kRowPitchUnits));
  printout.band(QStringLiteral("MasterData")).setHeight(memo.box.height() + units(10));
}

}  // namespace ListPrintout

void StampaLista(QWidget *owner, const QString &title, const QStringList &rows, const QString &footer) {
  report::Report printout = ListPrintout::layout();
  ListPrintout::fill(printout, title, rows);
  // An empty footer leaves the designed "Stampa eseguita in data [DATE]" in place.
  if (!footer.isEmpty()) printout.object(QStringLiteral("txtPagina")).lines = QStringList{footer};  // a design text
  report::print(owner, report::prepare(printout));
}
