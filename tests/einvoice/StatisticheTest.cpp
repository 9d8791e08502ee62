// The turnover charts: the year panel, the month sums rounded to the whole euro, the
// twelve points with their labels and colours, bars or pie kept for the run, the values
// it cannot read, and the print with its copies.
#include <QBarSet>
#include <QDir>
#include <QGraphicsTextItem>
#include <QPieSlice>
#include <QPieSeries>
#include <QStackedBarSeries>

#include "app/TfrmAvvio.h"
#include "common/Clock.h"
#include "common/Numbers.h"
#include "dialogs/InfoDialogs.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/GuidaFattureXML.h"
#include "einvoice/TfrmExpFattureXML.h"
#include "einvoice/TfrmMenuFattureXML.h"
#include "einvoice/TfrmStatistiche.h"
#include "registries/RegistryFixtures.h"
#include "support/Contrasto.h"
#include "support/ReportDoubles.h"

namespace {

using F = FatturaFields;

class StatisticheTest : public AppTest {
protected:
  StatisticheTest() {
    Clock::setForTests([] { return QDateTime(QDate(2020, 6, 5), QTime(9, 0)); });
    mostra();
  }
  // From the main menu through the invoice menu's link.
  void mostra() {
    drive::activate(forms().frmAvvio);
    drive::click(forms().frmAvvio->applicationButtons.at(9));  // FATTURE XML
    drive::click(forms().frmMenuFattureXML->imgStatistiche);
  }
  void fatture(std::initializer_list<std::pair<const char *, const char *>> dataTotale) {
    for (const auto &[data, totale] : dataTotale)
      AccodaSchede<TFattura>(ArchivioFatture, {{{F::Data, data}, {F::TotFattura, totale}}});
  }
  std::vector<double> valori() const {
    std::vector<double> v;
    for (const auto &p : s.punti()) v.push_back(p.valore);
    return v;
  }
  static std::vector<double> Marzo(double valore) {
    std::vector<double> v(12, 0);
    v[2] = valore;
    return v;
  }
  void apri(const char *anno = "2020") {
    s.txtAnno->setText(anno);
    drive::click(s.btnApri);
  }
  TfrmStatistiche &s = *forms().frmStatistiche;
};

TEST_F(StatisticheTest, TheYearPanelComesFirstWithTheCurrentYear) {
  ASSERT_TRUE(s.isVisible());
  EXPECT_EQ(s.windowTitle(), " Velmora - Grafici statistici fatturato");
  EXPECT_TRUE(s.panAvvio->isVisible());
  EXPECT_FALSE(s.panContainer->isVisible());
  EXPECT_EQ(s.txtAnno->text(), "2020");
  EXPECT_EQ(s.focusWidget(), s.txtAnno);

  drive::focus(s.txtAnno);
  s.txtAnno->setText("");
  drive::type(s.txtAnno, "2x01");
  EXPECT_EQ(s.txtAnno->text(), "201");
  drive::click(s.btnApri);
  EXPECT_EQ(shownTexts(), std::vector<QString>{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_TRUE(s.panAvvio->isVisible());
  EXPECT_FALSE(QFileInfo::exists(programFile(ArchivioFatture)));

  // A year without invoices: twelve points of value 0 (the missing archive is created).
  apri();
  EXPECT_TRUE(s.panContainer->isVisible());
  EXPECT_FALSE(s.panAvvio->isVisible());
  EXPECT_EQ(valori(), std::vector<double>(12, 0));
  EXPECT_EQ(s.lblTitolo->text(), "Rappresentazione grafica delle fatture emesse nell'anno 2020.");
  EXPECT_EQ(s.lblFile->text(), programFile(ArchivioFatture));
  EXPECT_TRUE(QFileInfo::exists(programFile(ArchivioFatture)));

  s.close();
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  EXPECT_FALSE(forms().frmMenuFattureXML->isVisible());
}

// Each month sums its invoices' totals, then rounds to the whole euro, half away from zero.
TEST_F(StatisticheTest, MonthSumsRoundedToTheEuro) {
  const struct {
    std::vector<std::pair<const char *, const char *>> fatture;
    double marzo;
  } cases[] = {
      {{{"05/03/2020", "1220,50"}, {"31/03/2020", "100,49"}}, 1321},
      {{{"05/03/2020", "100,50"}}, 101},
      {{{"05/03/2020", "100,49"}}, 100},
      {{{"1/3/2020", "50"}, {"05/03/2019", "70"}, {"05/03/2021", "80"}, {"  05/03/2020 ", "2"}}, 52},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.marzo);
    QFile::remove(programFile(ArchivioFatture));
    for (const auto &[data, totale] : c.fatture) fatture({{data, totale}});
    s.close();
    mostra();
    apri();
    EXPECT_EQ(valori(), Marzo(c.marzo));
    EXPECT_EQ(s.mem[2]->text(), FormatNumber(c.marzo));
    EXPECT_EQ(s.mem[0]->text(), "0");
  }
  EXPECT_TRUE(messages.shown.empty());

  // The points: month labels and colours, in month order.
  ASSERT_EQ(s.punti().size(), 12u);
  EXPECT_EQ(s.punti()[0].etichetta, "Gennaio");
  EXPECT_EQ(s.punti()[0].colore, QColor::fromRgba(0xFFFF0000));
  EXPECT_EQ(s.punti()[8].etichetta, "Settembre");
  EXPECT_EQ(s.punti()[8].colore, QColor::fromRgba(0xFFF0FBFF));
  EXPECT_EQ(s.punti()[11].etichetta, "Dicembre");
  EXPECT_EQ(s.punti()[11].colore, QColor::fromRgba(0xFF008000));
  EXPECT_EQ(s.mem[11]->objectName(), "memDicembre");
}

// A total that is not a number counts as 0 and is told; an archive that cannot be read
// gives its message and no chart.
TEST_F(StatisticheTest, UnreadableTotalsAndArchive) {
  fatture({{"05/03/2020", "abc"}, {"06/03/2020", "10"}, {"05/04/2020", "1,5E"}});
  apri();
  EXPECT_EQ(valori()[2], 10);
  EXPECT_EQ(valori()[3], 0);
  EXPECT_EQ(shownTexts(), std::vector<QString>{TfrmExpFattureXML::kDateNonValide.arg(2)});
  EXPECT_TRUE(s.panContainer->isVisible());

  messages.shown.clear();
  s.close();
  QFile::remove(programFile(ArchivioFatture));
  QDir(folder.path()).mkdir(ArchivioFatture);
  mostra();
  apri();
  EXPECT_EQ(shownTexts(), std::vector<QString>{ArchiveFailureMessage});
  EXPECT_TRUE(s.panAvvio->isVisible());
  EXPECT_FALSE(s.panContainer->isVisible());
}

// Dates are read strictly: an impossible date or one written otherwise counts in no month
// and is told together with the totals that are not numbers.
TEST_F(StatisticheTest, DatesThatAreNotDatesAreLeftOutAndTold) {
  fatture({{"31/02/2020", "100"}, {"15-03-2020", "200"}, {"3/2020", "300"}, {"", "400"}, {"29/02/2020", "1"},
           {"5/3/2020", "10"}, {"06/03/2020", "abc"}, {"31/02/2019", "500"}});
  apri();
  std::vector<double> attesi(12, 0);
  attesi[1] = 1;
  attesi[2] = 10;
  EXPECT_EQ(valori(), attesi);
  EXPECT_EQ(shownTexts(), std::vector<QString>{QString::fromUtf8(
                              "Attenzione: 6 fatture contengono una data o un importo non validi: gli importi sono "
                              "stati contati come zero, le date non valide escluse.")});
  EXPECT_TRUE(s.panContainer->isVisible());
}

// Bars or pie keep the points and the series' name; the kind chosen lasts for the run.
TEST_F(StatisticheTest, ThePieIsKeptAfterReopening) {
  fatture({{"05/03/2020", "10"}});
  apri();
  ASSERT_NE(qobject_cast<QStackedBarSeries *>(s.Series1()), nullptr);
  EXPECT_EQ(s.Series1()->name(), "Series1");
  EXPECT_EQ(s.ChartStats->chart()->title(), TfrmStatistiche::kTitoloGrafico);
  drive::click(s.btnTorta);
  auto *torta = qobject_cast<QPieSeries *>(s.Series1());
  ASSERT_NE(torta, nullptr);
  EXPECT_EQ(torta->name(), "Series1");
  ASSERT_EQ(torta->count(), 12);
  EXPECT_EQ(torta->slices()[2]->value(), 10);
  EXPECT_EQ(torta->slices()[2]->color(), QColor::fromRgba(0xFFFFE4C4));
  EXPECT_EQ(valori(), Marzo(10));

  s.close();
  mostra();
  EXPECT_TRUE(s.panAvvio->isVisible());
  apri();
  EXPECT_EQ(s.tipo(), TfrmStatistiche::Tipo::Torta);
  EXPECT_NE(qobject_cast<QPieSeries *>(s.Series1()), nullptr);
  drive::click(s.btnBarre);
  EXPECT_NE(qobject_cast<QStackedBarSeries *>(s.Series1()), nullptr);
  EXPECT_EQ(valori(), Marzo(10));
}

// Every month is named whole under its bar, and every bar and slice stands out on the
// white chart: its colour or its outline at least 3:1 against white.
TEST_F(StatisticheTest, EveryMonthIsNamedWholeAndEverySeriesShowsOnWhite) {
  fatture({{"05/09/2020", "10"}});
  apri();
  QApplication::processEvents();
  QStringList testi;
  for (QGraphicsItem *item : s.ChartStats->scene()->items())
    if (auto *testo = dynamic_cast<QGraphicsTextItem *>(item); testo && testo->isVisible())
      testi << testo->toPlainText();
  for (const auto &p : s.punti()) EXPECT_TRUE(testi.contains(p.etichetta)) << p.etichetta.toStdString();

  const auto visibile = [](const QColor &colore, const QColor &contorno) {
    return std::max(Contrasto(colore, Qt::white), Contrasto(contorno, Qt::white)) >= 3;
  };
  for (QBarSet *insieme : qobject_cast<QStackedBarSeries *>(s.Series1())->barSets())
    EXPECT_TRUE(visibile(insieme->color(), insieme->borderColor())) << insieme->label().toStdString();
  drive::click(s.btnTorta);
  for (QPieSlice *fetta : qobject_cast<QPieSeries *>(s.Series1())->slices())
    EXPECT_TRUE(visibile(fetta->color(), fetta->borderColor())) << fetta->label().toStdString();
  // September's near white is its own; its darker outline is what shows it on white.
  const QColor settembre = QColor::fromRgba(0xFFF0FBFF);
  EXPECT_EQ(qobject_cast<QPieSeries *>(s.Series1())->slices().at(8)->color(), settembre);
  EXPECT_GE(Contrasto(GraficoIncassi::Contorno(settembre), Qt::white), 3);
}

// A month alone is one slice whose label hangs below the pie: its text stands below the
// rim drawn under the pie, never on it (only the label's arm crosses the rim).
TEST_F(StatisticheTest, ThePieLabelStandsClearOfTheRim) {
  fatture({{"12/12/2020", "63"}});
  apri();
  drive::click(s.btnTorta);
  QApplication::processEvents();
  const QImage grafico = s.ChartStats->grab().toImage();
  const QRect area = s.ChartStats->mapFromScene(s.ChartStats->chart()->plotArea()).boundingRect();
  const auto vicino = [](QRgb pixel, QColor colore) {
    return std::abs(qRed(pixel) - colore.red()) + std::abs(qGreen(pixel) - colore.green()) +
               std::abs(qBlue(pixel) - colore.blue()) < 24;
  };
  const QColor verde = s.punti()[11].colore;
  const QColor bordo = verde.darker(140);  // the rim: the slice's colour, darker
  int fondoTorta = -1, fondoBordo = -1, sinistra = grafico.width(), destra = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = grafico.pixel(x, y);
      if (vicino(pixel, verde)) {
        fondoTorta = y;
        sinistra = std::min(sinistra, x);
        destra = std::max(destra, x);
      }
      if (vicino(pixel, bordo)) fondoBordo = y;
    }
  ASSERT_GT(fondoTorta, 0);
  ASSERT_GT(fondoBordo, fondoTorta);
  const int centro = (sinistra + destra) / 2;
  // The label's dark grey lettering (the rim and the slices' outline are green).
  const auto inchiostro = [&](int daRiga, int aRiga) {
    int punti = 0;
    for (int y = daRiga; y <= std::min(aRiga, grafico.height() - 1); ++y)
      for (int x = std::max(0, centro - 150); x <= std::min(grafico.width() - 1, centro + 150); ++x) {
        const QRgb pixel = grafico.pixel(x, y);
        const int chiaro = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
        const int scuro = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
        if (std::abs(x - centro) > 2 && chiaro < 120 && chiaro - scuro < 25) ++punti;
      }
    return punti;
  };
  EXPECT_EQ(inchiostro(fondoTorta + 1, fondoBordo), 0);
  EXPECT_GT(inchiostro(fondoBordo + 1, fondoBordo + 60), 20);  // the label is there, below
}

// The confirmation, the copies (anything but digits is one copy), the print dialog with
// those copies, then one landscape print per copy the dialog holds.
TEST_F(StatisticheTest, PrintsAsManyAsTheCopies) {
  fatture({{"05/03/2020", "10"}});
  apri();
  const struct {
    std::optional<QString> risposta;
    int copieMostrate, copieScelte, stampe;
  } cases[] = {
      {"2a", 1, 0, 1}, {" 2", 1, 0, 1}, {"", 1, 0, 1}, {"3", 3, 0, 3}, {"1", 1, 2, 2}, {std::nullopt, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.risposta.value_or("<annullato>").toStdString());
    ScriptedPrintUi printing;
    printing.copiesChosen = c.copieScelte;
    input.asked.clear();
    input.answers = {c.risposta};
    messages.shown.clear();
    drive::click(s.btnStampa);
    EXPECT_EQ(shownTexts(), std::vector<QString>{"Si vuole stampare il presente grafico statistico?"});
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Confirmation);
    ASSERT_EQ(input.asked.size(), 1u);
    EXPECT_EQ(input.asked[0].caption, "Numero copie da stampare");
    EXPECT_EQ(input.asked[0].prompt, "Copie:");
    EXPECT_EQ(input.asked[0].preset, "1");
    if (c.stampe == 0) {
      EXPECT_TRUE(printing.drawingDialogs.empty());
      continue;
    }
    EXPECT_EQ(printing.drawingDialogs, std::vector<int>{c.copieMostrate});
    const auto pdf = PdfFields(printing.printedPdf);
    EXPECT_EQ(pdf.value("Pages"), QString::number(c.stampe));
    EXPECT_TRUE(pdf.value("Page size").startsWith("842 x 595")) << pdf.value("Page size").toStdString();
  }

  // No to the question: nothing asked, nothing printed.
  ScriptedPrintUi printing;
  input.asked.clear();
  messages.answerNext(MessageAnswer::No);
  drive::click(s.btnStampa);
  EXPECT_TRUE(input.asked.empty());
  EXPECT_TRUE(printing.drawingDialogs.empty());
}

TEST_F(StatisticheTest, HintsAndHelp) {
  apri();
  drive::hover(s.btnTorta);
  EXPECT_EQ(s.panInfo->text(),
            "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale.");
  drive::hover(s.ChartStats);
  EXPECT_EQ(s.panInfo->text(), "");

  QString titolo, testo;
  modal.script<TfrmGuida>([&](TfrmGuida &g) {
    titolo = g.lblTitolo->text();
    testo = g.txtGuida->toPlainText();
  });
  drive::click(s.cmdGuida);
  EXPECT_EQ(titolo, "Applicazione Grafici statistici fatturato.");
  const QString pagina = GuidaFattureXML::Statistiche();
  EXPECT_EQ(testo, QString(pagina).replace("\r\n", "\n"));
  EXPECT_EQ(pagina.count("\r\n\r\n"), 3);
  EXPECT_TRUE(pagina.contains("Il grafico mostra le entrate al lordo dell'IVA relative a ciascun mese dell'anno "
                              "arrotondando i totali all'euro."));
}

}  // namespace
