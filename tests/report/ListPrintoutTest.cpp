// The list printout of the list dialogs: the title, the rows in one memo that runs over
// as many pages as it needs, the footer with the print date on every page.
#include <QFile>

#include "common/Clock.h"
#include "lists/ListPrintout.h"
#include "lists/ListPrintoutLayout.h"
#include "report/Prepare.h"
#include "support/Harness.h"
#include "support/ReportDoubles.h"
#include "ui/Application.h"

namespace {

using namespace report;

const QString kFooter = QStringLiteral("Stampa eseguita in data 05/03/2024");

class ListPrintoutTest : public UiTest {
protected:
  ListPrintoutTest() {
    Application::registerFontSubstitutes();
    Clock::setForTests([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); });
  }

  // Rows as a find dialog builds them; row 7 is longer than the page is wide.
  static QStringList Rows(int count) {
    QStringList rows;
    for (int row = 1; row <= count; ++row)
      rows << QStringLiteral("CLIENTE %1").arg(row, 4, 10, QLatin1Char('0')).leftJustified(30) +
                  QStringLiteral("  Via Roma %1").arg(row).leftJustified(32) +
                  QStringLiteral("  Tel. 0%1").arg(row * 7919);
    if (count >= 7)
      rows[6] += QString(200, QLatin1Char('x')) + QStringLiteral(" FINE");
    return rows;
  }

  ScriptedPrintUi printing;
};

TEST_F(ListPrintoutTest, FiveHundredRowsRunOverSeveralPagesEachWithItsFooter) {
  const QStringList rows = Rows(500);
  StampaLista(nullptr, QStringLiteral("Riepilogo clienti"), rows);
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const PreparedReport &printed = printing.printDialogs[0];

  // 190 mm inside the margins, 8 mm of title on the first page, 8 mm of footer on each,
  // rows 12.822 units (3.39 mm) apart: 51 rows on the first page, 53 on the others.
  ASSERT_EQ(printed.pageCount(), 10);
  const double footerTop = 190 - units(30.23624);
  QStringList body;
  for (int page = 0; page < printed.pageCount(); ++page) {
    SCOPED_TRACE(page + 1);
    const PreparedPage &sheet = printed.pages[page];
    const ReportObject *footer = sheet.find(QStringLiteral("txtPagina"));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->text(), kFooter);
    EXPECT_NEAR(footer->box.top(), footerTop + units(7.55906), 1e-9);
    const ReportObject *title = sheet.find(QStringLiteral("txtTitolo"));
    EXPECT_EQ(title != nullptr, page == 0);
    const ReportObject *memo = sheet.find(QStringLiteral("txtRiepilogo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->lines.size(), page == 0 ? 51 : page < 9 ? 53 : 500 - 51 - 8 * 53);
    EXPECT_NEAR(memo->box.top(), page == 0 ? units(30.23624) : 0, 1e-9);
    EXPECT_NEAR(memo->lineHeight, units(12.822), 1e-12);
    EXPECT_LE(memo->box.top() + memo->lines.size() * memo->lineHeight, footerTop + 1e-9);
    body << memo->lines;
  }
  EXPECT_EQ(printed.pages[0].find(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Riepilogo clienti"));
  EXPECT_EQ(body, rows);  // every row once, in order, none wrapped

  // What the printer received.
  const QMap<QString, QString> info = PdfFields(printing.printedPdf);
  EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("10"));
  EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595 pts")));  // A4 landscape
  const QStringList pages = PdfText(printing.printedPdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 10);
  int first = 0;
  for (int page = 0; page < 10; ++page) {
    SCOPED_TRACE(page + 1);
    const int count = printed.pages[page].find(QStringLiteral("txtRiepilogo"))->lines.size();
    EXPECT_EQ(pages[page].count(kFooter), 1);
    EXPECT_EQ(pages[page].contains(QStringLiteral("Riepilogo clienti")), page == 0);
    // pdftotext lays the columns out with blanks of its own.
    const QString text = pages[page].simplified();
    EXPECT_TRUE(text.contains(rows[first].left(40).simplified()));
    EXPECT_TRUE(text.contains(rows[first + count - 1].left(40).simplified()));
    first += count;
  }
}

TEST_F(ListPrintoutTest, EmptyListPrintsTheTitleAndTheFooterWithAnEmptyBody) {
  Report printout = ListPrintout::layout();
  ListPrintout::fill(printout, QStringLiteral("Materiali in esaurimento"), {});
  EXPECT_DOUBLE_EQ(printout.object(QStringLiteral("txtRiepilogo")).box.height(), 0);
  EXPECT_DOUBLE_EQ(printout.band(QStringLiteral("MasterData")).height, units(10));

  StampaLista(nullptr, QStringLiteral("Materiali in esaurimento"), {});
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const PreparedReport &printed = printing.printDialogs[0];
  ASSERT_EQ(printed.pageCount(), 1);
  EXPECT_EQ(printed.pages[0].find(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Materiali in esaurimento"));
  EXPECT_TRUE(printed.pages[0].find(QStringLiteral("txtRiepilogo"))->lines.isEmpty());
  EXPECT_EQ(printed.pages[0].find(QStringLiteral("txtPagina"))->text(), kFooter);
  // The print job carries the report's name, the same for every list.
  EXPECT_EQ(printed.name, QStringLiteral("Riepilogo dati"));
  EXPECT_EQ(PdfFields(printing.printedPdf).value(QStringLiteral("Title")), QStringLiteral("Riepilogo dati"));
  const QString text = PdfText(printing.printedPdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Materiali in esaurimento")));
  EXPECT_TRUE(text.contains(kFooter));
}

TEST_F(ListPrintoutTest, CancellingThePrintDialogPrintsNothing) {
  printing.cancel = true;
  StampaLista(nullptr, QStringLiteral("Riepilogo fornitori"), Rows(3));
  EXPECT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_FALSE(QFile::exists(printing.printedPdf));
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
