// The nature picker of the sales quote lines as a person meets it: which line a tag names,
// what a double-click writes there and how the rate's change rule answers, the quick find
// that remembers its text, and the printout of the 21 rows.
#include <functional>

#include "common/TabelleCodici.h"
#include "engines/CallerTags.h"
#include "registries/TrovaListeFixtures.h"
#include "report/Layout.h"
#include "salesdocs/PreventiviFixture.h"
#include "salesdocs/TfrmImpEsenzioneIvaPre.h"
#include "support/ReportDoubles.h"

namespace {
using namespace preventivi;

const QString kN32 = QString::fromUtf8("N3.2 - Non imponibili \u2013 Cessioni intracomunitarie");
const QString kN4 = QStringLiteral("N4   - Esenti");

class NaturaPreventiviTest : public PreventiviFixture {
protected:
  void SetUp() override {
    PreventiviFixture::SetUp();
    apri();
    modal.script<TfrmImpEsenzioneIvaPre>([this](TfrmImpEsenzioneIvaPre &d) {
      drive::activate(&d);
      righe = d.lstRecords->rowTexts();
      tag = d.lblMemory->text();
      if (mossa) return mossa(d);
      DoubleClick(d.lstRecords, int(righe.indexOf(riga)));
      aperto = d.isVisible();
    });
  }
  // The codes of the rows that Trova selects, pressed `volte` times with `testo`.
  static QStringList trova(CodeTablePicker &d, const QString &testo, int volte) {
    QStringList codici;
    d.txtTrova->setText(testo);
    for (int i = 0; i < volte; ++i) {
      drive::click(d.btnTrova);
      codici << TabelleCodici::Codice(d.lstRecords->text(d.lstRecords->selectedRow()));
    }
    return codici;
  }

  QString riga, tag;
  QStringList righe;
  bool aperto = true;
  std::function<void(CodeTablePicker &)> mossa;
};

// A key in line 7's nature field opens the picker with that line's tag; N3.2 lands in
// line 7 and empties its rate, whose rule empties the line's total and keeps the nature.
TEST_F(NaturaPreventiviTest, ANatureFromTheLineFieldReplacesItsRate) {
  compila();
  const auto &l7 = f.linea(7);
  l7.txtQuant->setText("2");
  l7.txtDescBene->setText("Equilibratura");
  l7.txtPrezzoUni->setText("10");
  l7.txtPercIva->setText("22,00");
  ASSERT_TRUE(f.btnCalcolaTotFatturaClick());
  ASSERT_FALSE(l7.txtPrezzoTot->text().isEmpty());
  f.btnBeniClick();
  riga = kN32;
  drive::focus(l7.txtEsenz);  // the field left before completes first
  const auto prima = Controls(&f);
  drive::press(l7.txtEsenz, Qt::Key_A);
  EXPECT_EQ(tag, "esenz_preventivi_07");
  EXPECT_FALSE(aperto);
  EXPECT_EQ(righe.size(), 21);
  EXPECT_EQ(righe, TabelleCodici::Righe(TabelleCodici::Tabella::NaturaIva));
  EXPECT_EQ(Changed(prima, Controls(&f)),
            (std::map<QString, QString>{{"txtEsenz07", "N3.2"},
                                        {"txtPercIva07", ""},
                                        {"txtPrezzoTot07", ""},
                                        {"lblAllImponibile", "---"},
                                        {"lblAllImposta", "---"},
                                        {"lblTotFattura", "---"}}));
  EXPECT_TRUE(messages.shown.empty());
}

// The tag is "esenz_preventivi_" and two digits, trimmed, letter case included; the code is
// written as the row's first four characters, blanks kept. Any other tag writes nothing,
// and the picker always closes.
TEST_F(NaturaPreventiviTest, TagsNameTheirLineExactly) {
  const struct {
    const char *tag;
    QString riga;
    const char *controllo, *codice;
  } casi[] = {
      {" esenz_preventivi_12 ", kN4, "txtEsenz12", "N4  "},
      {"esenz_preventivi_50", QString::fromUtf8("N2.2 - Non soggette - Altri casi"), "txtEsenz50", "N2.2"},
      {"esenz_preventivi_01", QString::fromUtf8("N7   - IVA assolta in altro stato UE (vendite a distanza)"),
       "txtEsenz01", "N7  "},
      {"esenz_preventivi_7", kN4, nullptr, nullptr},
      {"ESENZ_PREVENTIVI_07", kN4, nullptr, nullptr},
      {"esenz_preventivi_51", kN4, nullptr, nullptr},
      {"esenz07", kN4, nullptr, nullptr},
      {"lblMemory", kN4, nullptr, nullptr},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.tag);
    riga = c.riga;
    aperto = true;
    const auto prima = Controls(&f);
    OpenWithTag<TfrmImpEsenzioneIvaPre>(&f, QString::fromLatin1(c.tag));
    EXPECT_FALSE(aperto);
    std::map<QString, QString> attesi;
    if (c.controllo) attesi[c.controllo] = c.codice;  // the rate was already empty
    EXPECT_EQ(Changed(prima, Controls(&f)), attesi);
    if (c.controllo) f.findChild<Edit *>(c.controllo)->setText(QString());
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Trova steps through the rows holding the text and goes round; its text outlives the
// picker, so the same text in the next opening goes on after the first row.
TEST_F(NaturaPreventiviTest, TrovaStepsRoundAndRemembersItsTextAcrossOpenings) {
  QStringList trovate;
  mossa = [&](CodeTablePicker &d) {
    trovate << trova(d, "cessione", 6) << trova(d, "ALTRI CASI", 2) << trova(d, "es", 1);
    drive::click(d.btnChiudi);
  };
  OpenWithTag<TfrmImpEsenzioneIvaPre>(&f, "esenz_preventivi_01");
  EXPECT_EQ(trovate, QStringList({"N6.1", "N6.2", "N6.4", "N6.5", "N6.6", "N6.1", "N2.2", "N6.9", "N1"}));
  trovate.clear();
  mossa = [&](CodeTablePicker &d) {
    EXPECT_TRUE(d.txtTrova->text().isEmpty());
    trovate << trova(d, "es", 1);
    drive::click(d.btnChiudi);
  };
  const auto prima = Controls(&f);
  OpenWithTag<TfrmImpEsenzioneIvaPre>(&f, "esenz_preventivi_01");
  EXPECT_EQ(trovate, QStringList({"N2.1"}));
  EXPECT_EQ(Changed(prima, Controls(&f)), (std::map<QString, QString>{}));  // Chiudi writes nothing
  EXPECT_TRUE(messages.shown.empty());
}

// Stampa prints the title and the 21 rows as one body of 21 lines.
TEST_F(NaturaPreventiviTest, StampaPrintsTheTwentyOneRows) {
  ScriptedPrintUi printing;
  printing.cancel = true;
  mossa = [](CodeTablePicker &d) { drive::click(d.btnStampa); };
  OpenWithTag<TfrmImpEsenzioneIvaPre>(&f, "esenz_preventivi_01");
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const report::PreparedPage &page = printing.printDialogs[0].pages.at(0);
  ASSERT_NE(page.find("txtTitolo"), nullptr);
  EXPECT_EQ(page.find("txtTitolo")->text(), QString::fromUtf8("Tabella natura non imponibilità IVA"));
  const report::ReportObject *memo = page.find("txtRiepilogo");
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->lines, righe);
  EXPECT_NEAR(memo->box.height(), report::units(269.262), 1e-6);
}

}  // namespace
