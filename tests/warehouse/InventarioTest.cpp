// The inventory of a category over a fixture archive: its rows and the total text.
#include "warehouse/Inventario.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/ArticoloRecord.h"
#include "common/CommonFixtures.h"
#include "registries/TrovaListeFixtures.h"

namespace {

using A = ArticoloFields;

// SetUp appends five articles with the same brand, cost and stock, differing in category and
// value. All values together are 0,10+7+0,20+1+1234,2 = 1242,50.
class InventarioTest : public ProgramFolderTest {
protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    auto articolo = [](const char *codice, const char *tipologia, const char *valore) {
      return Scheda<TArticolo>({{A::Codice, codice}, {A::Tipologia, tipologia}, {A::Marca, "Bosch"},
                                {A::Costo, "0,05"}, {A::Giacenza, "2"}, {A::Valore, valore}});
    };
    // The rows follow this archive order.
    Accoda<TArticolo>(ArchivioMagazzino, {articolo("G1", "Gomme invernali", "0,10"), articolo("F1", "Filtri", "7"),
                                          articolo("G2", "GOMME estive", "0,20"), articolo("X1", "", "1"),
                                          articolo("G3", "Pneumatici gomme", "1234,2")});
  }
  // The first two characters of a row are its code, since every fixture code is two characters
  // long.
  static QStringList codici(const Inventario &inv) {
    QStringList out;
    for (const ListRow &r : inv.righe) out << r.text.left(2);
    return out;
  }
};

TEST_F(InventarioTest, ListsTheCategoryAndTotalsItsStoredValues) {
  struct Case {
    const char *tipologia;
    QStringList codici;
    const char *totale;
  };
  // Matching is a case-insensitive search for the typed text within the category, and blank input
  // lists every article. "gomme" finds G1, G2 and G3: 0,10+0,20+1234,2 = 1234,50. " gomme", with
  // its leading blank, finds only "Pneumatici gomme", so 1234,20.
  const Case cases[] = {
      {"", {"G1", "F1", "G2", "X1", "G3"}, "€ 1242,50"},
      {"   ", {"G1", "F1", "G2", "X1", "G3"}, "€ 1242,50"},
      {"gomme", {"G1", "G2", "G3"}, "€ 1234,50"},
      {"Gomme inv", {"G1"}, "€ 0,10"},
      {" gomme", {"G3"}, "€ 1234,20"},       // the blank typed before the letters counts
      {"freni", {}, "€ 0,00"},
  };
  for (const Case &c : cases) {
    const Inventario inv = CaricaInventario(QString::fromUtf8(c.tipologia));
    EXPECT_TRUE(inv.ok);
    EXPECT_EQ(codici(inv), c.codici) << c.tipologia;
    EXPECT_EQ(TestoTotale(inv.totale), QString::fromUtf8(c.totale)) << c.tipologia;
  }
  const Inventario g = CaricaInventario("Gomme inv");
  ASSERT_EQ(g.righe.size(), 1u);
  // The code is padded to 30, brand and model to 40 ("Bosch " with no model), and cost and stock
  // to 12; the value comes last, unpadded.
  EXPECT_EQ(g.righe[0].text, QString::fromUtf8("G1") + QString(28, ' ') + "  " + QString("Bosch ").leftJustified(40) +
                                 QString::fromUtf8("  Costo: € ") + QString("0,05").leftJustified(12) +
                                 "  Giacenza: " + QString("2").leftJustified(12) + QString::fromUtf8("  Valore: € 0,10"));
  // position is the article's 1-based place in the archive.
  EXPECT_EQ(g.righe[0].position, 1);
}

TEST_F(InventarioTest, ZeroPointOneAndZeroPointTwoMakeZeroPointThree) {
  // "gomme e" matches only "GOMME estive".
  const Inventario inv = CaricaInventario("gomme e");  // G2 only
  // The total is rounded so 0.1+0.2 reads 0,30. It keeps at least two and at most four decimals,
  // so 12,34567 becomes 12,3457.
  EXPECT_EQ(TestoTotale(0.1 + 0.2), QString::fromUtf8("€ 0,30"));
  EXPECT_EQ(TestoTotale(12.34567), QString::fromUtf8("€ 12,3457"));
  EXPECT_EQ(TestoTotale(-5), QString::fromUtf8("€ -5,00"));
  EXPECT_EQ(codici(inv), QStringList{"G2"});
}

TEST_F(InventarioTest, AValueThatCannotBeReadCountsAsZeroAndTheListGoesOn) {
  // V1 has no value, so it is listed and counted as zero; V2 adds 3, so 1234,50+3 = 1237,50 with
  // one unreadable value.
  Accoda<TArticolo>(ArchivioMagazzino, {Scheda<TArticolo>({{A::Codice, "V1"}, {A::Tipologia, "gomme"}}),
                                        Scheda<TArticolo>({{A::Codice, "V2"}, {A::Tipologia, "gomme"},
                                                           {A::Valore, "3"}})});
  const Inventario inv = CaricaInventario("gomme");
  EXPECT_EQ(codici(inv), (QStringList{"G1", "G2", "G3", "V1", "V2"}));
  EXPECT_EQ(inv.valoriIlleggibili, 1);
  EXPECT_EQ(TestoTotale(inv.totale), QString::fromUtf8("€ 1237,50"));
}

// Stored values each in range whose sum is not: no total text that could not be read back.
TEST_F(InventarioTest, ATotalOutOfRangeIsNotWritten) {
  // Each 6e14 is in range, but their sum 1,2e15 is not, so TestoTotale returns nullopt.
  Accoda<TArticolo>(ArchivioMagazzino, {Scheda<TArticolo>({{A::Codice, "M1"}, {A::Tipologia, "mezzi"},
                                                           {A::Valore, "600000000000000"}}),
                                        Scheda<TArticolo>({{A::Codice, "M2"}, {A::Tipologia, "mezzi"},
                                                           {A::Valore, "600000000000000"}})});
  const Inventario inv = CaricaInventario("mezzi");
  EXPECT_EQ(codici(inv), (QStringList{"M1", "M2"}));
  EXPECT_EQ(TestoTotale(inv.totale), std::nullopt);
  EXPECT_EQ(TestoTotale(999999999999999.0), QString::fromUtf8("€ 999999999999999,00"));
  // The largest total written is 999999999999999,00; 1e15 already has no text.
  EXPECT_EQ(TestoTotale(1e15), std::nullopt);
}

// One warning for the inventory and the low-stock list: the count of articles, one or more.
TEST(AvvisoNumeri, SaysHowManyArticlesHadANumberThatCouldNotBeRead) {
  // One article reads "articolo" and more read "articoli"; the two kinds differ in subject and
  // advice.
  EXPECT_EQ(AvvisoNumeriIlleggibili(NumeriArticolo::Valore, 1),
            QString::fromUtf8("Attenzione: il valore di 1 articolo non è un numero ed è stato contato come zero "
                              "nel totale.\r\n\r\nAprire le schede e salvarle per ricalcolarne il valore."));
  EXPECT_EQ(AvvisoNumeriIlleggibili(NumeriArticolo::GiacenzaSottoscorta, 12),
            QString::fromUtf8("Attenzione: la giacenza o il preavviso sottoscorta di 12 articoli non è un numero ed "
                              "è stato contato come zero.\r\n\r\nAprire le schede e correggere questi valori."));
  for (NumeriArticolo quali : {NumeriArticolo::Valore, NumeriArticolo::GiacenzaSottoscorta}) {
    EXPECT_TRUE(AvvisoNumeriIlleggibili(quali, 1).contains(" di 1 articolo non "));
    EXPECT_TRUE(AvvisoNumeriIlleggibili(quali, 2).contains(" di 2 articoli non "));
  }
}

TEST_F(InventarioTest, AnUnreadableArchiveGivesNoRowsAndNoTotal) {
  // A directory in place of the archive file makes it unreadable: ok is false, with no rows and a
  // zero total.
  QFile::remove(path(ArchivioMagazzino));
  QDir().mkdir(path(ArchivioMagazzino));
  const Inventario inv = CaricaInventario("");
  EXPECT_FALSE(inv.ok);
  EXPECT_TRUE(inv.righe.empty());
  EXPECT_EQ(inv.totale, 0);
}

}  // namespace
