/*
 * Tests the price, value, VAT-rate and discharge helpers without the UI. Calcola and Scorpora take
 * a PrezziArticolo made of price, rate and price with VAT as comma-decimal text. CalcolaValore
 * takes a ValoreArticolo made of cost, stock and value. Each of the three returns an empty
 * optional when a needed number cannot be read. LeggiAliquote reads the three rates from the
 * settings file. GiacenzaDopoScarico computes the stock left after a discharge. ScaricaGiacenza
 * rewrites one record of the warehouse archive in place, and its tests compare raw record bytes
 * before and after.
 */
#include "common/Prezzi.h"

#include <gtest/gtest.h>

#include "common/ArticoloRecord.h"
#include "common/CommonFixtures.h"
#include "common/IniFile.h"
#include "support/Harness.h"

namespace {

const PrezziArticolo kAzzerati = kPrezziAzzerati;

// Price with VAT becomes price × (1 + rate/100), rounded half up to cents, while the price and
// rate keep their text. Worked examples: 8,20 × 1,22 = 10,004, giving 10,00; 0,1234 × 1,05 =
// 0,12957, giving 0,13. A blank price becomes "0,00" and a blank rate becomes "0".
TEST(PrezziArticolo, CalcolaAddsTheRateAndRoundsToCents) {
  struct Case {
    PrezziArticolo campi;
    PrezziArticolo atteso;
  };
  const Case cases[] = {
      {{"100,00", "22,00", "0,00"}, {"100,00", "22,00", "122,00"}},
      {{"100,00", "", "7"}, {"100,00", "0", "100,00"}},               // blank rate counts as 0
      {{"8,20", "22", "10,01"}, {"8,20", "22", "10,00"}},              // after Scorpora of 10,01
      {{"", "", ""}, {"0,00", "0", "0,00"}},
      {{"1,005", "10,00", "0,00"}, {"1,005", "10,00", "1,11"}},        // 1,1055 half up
      {{"-10", "22,00", "0,00"}, {"-10", "22,00", "-12,20"}},
      {{"0,1234", "5,00", "0,00"}, {"0,1234", "5,00", "0,13"}},
  };
  for (const Case &c : cases) {
    const auto got = Calcola(c.campi);
    // ASSERT ends the test at the first empty result, before *got would be read.
    ASSERT_TRUE(got.has_value()) << c.campi.prezzo.toStdString();
    EXPECT_EQ(*got, c.atteso) << c.campi.prezzo.toStdString() << " / " << c.campi.percIva.toStdString();
  }
}

// The price becomes price with VAT ÷ (1 + rate/100), rounded to cents, and any old price is
// ignored. Worked examples: 10,01 ÷ 1,22 = 8,2049, giving 8,20; 1 ÷ 1,04 = 0,9615, giving 0,96.
// The rate is rewritten without decimals ("22,00" becomes "22"), and a blank price with VAT
// becomes "0,00".
TEST(PrezziArticolo, ScorporaTakesTheRateOutAndRewritesTheRatePlain) {
  struct Case {
    PrezziArticolo campi;
    PrezziArticolo atteso;
  };
  const Case cases[] = {
      {{"0,00", "22,00", "122,00"}, {"100,00", "22", "122,00"}},
      {{"0,00", "22,00", "10,01"}, {"8,20", "22", "10,01"}},
      {{"5", "", "110"}, {"110,00", "0", "110"}},
      {{"5", "10,00", ""}, {"0,00", "10", "0,00"}},
      {{"0,00", "4,00", "1"}, {"0,96", "4", "1"}},
  };
  for (const Case &c : cases) {
    const auto got = Scorpora(c.campi);
    ASSERT_TRUE(got.has_value()) << c.campi.prezzoConIva.toStdString();
    EXPECT_EQ(*got, c.atteso) << c.campi.prezzoConIva.toStdString();
  }
}

TEST(PrezziArticolo, ComputationsFailOnTextThatIsNotANumber) {
  const PrezziArticolo calcola[] = {
      {"abc", "22,00", "0,00"}, {"100", "22,0,0", "0,00"}, {"100", "22", "x"}, {",", "22", "0,00"}};
  for (const PrezziArticolo &campi : calcola) EXPECT_FALSE(Calcola(campi)) << campi.prezzo.toStdString();
  const PrezziArticolo scorpora[] = {
      {"0", "a", "100"}, {"0", "22", "1.5"}, {"0", "-100", "100"}};  // the last divides by zero
  for (const PrezziArticolo &campi : scorpora) EXPECT_FALSE(Scorpora(campi)) << campi.percIva.toStdString();
  // A price that is not a number does not stop Scorpora, which overwrites it.
  EXPECT_TRUE(Scorpora({"zz", "22", "122"}));
}

// Value = cost × stock, rounded to cents, with the stock not rounded first. Worked examples:
// 1,2345 × 3 = 3,7035, giving 3,70; 0,3333 × 3 = 0,9999, giving 1,00; 2 × 2,5 = 5,00.
TEST(ValoreArticolo, CalcolaValoreIsCostTimesStockInCents) {
  struct Case {
    ValoreArticolo campi;
    ValoreArticolo atteso;
  };
  const Case cases[] = {
      {{"1,2345", "3", "0,00"}, {"1,2345", "3", "3,70"}},
      {{"12,50", "-3", "0,00"}, {"12,50", "-3", "-37,50"}},   // a negative stock stays negative
      {{"", "", ""}, {"0,00", "0", "0,00"}},
      {{"2", "2,5", "9"}, {"2", "2,5", "5,00"}},
      {{"0,3333", "3", "0,00"}, {"0,3333", "3", "1,00"}},
  };
  for (const Case &c : cases) {
    const auto got = CalcolaValore(c.campi);
    ASSERT_TRUE(got.has_value()) << c.campi.costo.toStdString();
    EXPECT_EQ(*got, c.atteso) << c.campi.costo.toStdString() << " x " << c.campi.giacenza.toStdString();
  }
  EXPECT_FALSE(CalcolaValore({"1", "tre", "0,00"}));
  EXPECT_FALSE(CalcolaValore({"uno", "3", "0,00"}));
  // ValoreFuoriIntervallo reports only a value out of range, so unreadable text is not out of
  // range.
  EXPECT_FALSE(ValoreFuoriIntervallo({"uno", "3", "0,00"}));
  // A value that only the exponent form could write ("1E15,00" would not read back).
  EXPECT_FALSE(CalcolaValore({"1000000000", "1000000", "0,00"}));
  EXPECT_TRUE(ValoreFuoriIntervallo({"1000000000", "1000000", "0,00"}));
  // 999999999 × 1000000 has fifteen digits and is still written in plain form with its cents.
  EXPECT_EQ(CalcolaValore({"999999999", "1000000", ""})->valore, "999999999000000,00");
  EXPECT_FALSE(ValoreFuoriIntervallo({"999999999", "1000000", ""}));
}

class AliquoteTest : public ProgramFolderTest {};

// Each of the three rates under "Aliquote IVA" falls back to its own default (22,00, 10,00 or
// 5,00) when it is missing, blank or zero after trimming spaces. The defaults apply position by
// position, independently of the other rates.
TEST_F(AliquoteTest, MissingBlankOrZeroRatesTakeTheirDefaults) {
  EXPECT_EQ(LeggiAliquote().aliquote, (QStringList{"22,00", "10,00", "5,00"}));
  IniFile ini(path(kFileAliquote));
  ASSERT_TRUE(ini.WriteString("Aliquote IVA", "Aliquota 1", "4,00"));
  EXPECT_EQ(LeggiAliquote().aliquote, (QStringList{"4,00", "10,00", "5,00"}));
  ASSERT_TRUE(ini.WriteString("Aliquote IVA", "Aliquota 2", " 0,00 "));
  ASSERT_TRUE(ini.WriteString("Aliquote IVA", "Aliquota 3", "   "));
  EXPECT_EQ(LeggiAliquote().aliquote, (QStringList{"4,00", "10,00", "5,00"}));
  ASSERT_TRUE(ini.WriteString("Aliquote IVA", "Aliquota 3", "21,50"));
  EXPECT_EQ(LeggiAliquote().aliquote, (QStringList{"4,00", "10,00", "21,50"}));
}

// The stock left is the decimal difference a person computes: never rounded (a stock the
// discharge does not change keeps its value), never a binary leftover, as number text.
TEST(Scarico, StockLeftIsTheExactDecimalDifferenceAsNumberText) {
  struct Case {
    const char *giacenza;
    long double quantita;
    const char *atteso;
  };
  // Trailing decimal zeros are dropped, as with "10,00" − 0 giving "10". Subtracting 0,1 from
  // "0,3" gives "0,2", not a binary leftover, and −0,5 − (−0,5) gives "0". A result too large for
  // plain text, 1E16, takes the exponent form.
  const Case cases[] = {
      {"10", 9.9L, "0,1"},           {"5", 2.5L, "2,5"},           {"3", 5, "-2"},
      {"7,50", 2.25L, "5,25"},       {"10,00", 0, "10"},           {"0,3", 0.1L, "0,2"},
      {"1,23456", 0, "1,23456"},     {"0,00003", 0, "0,00003"},    {"2", 0.0001L, "1,9999"},
      {"999999,01", 999999, "0,01"}, {"-0,5", -0.5L, "0"},         {"9999999999999999", -1, "1E16"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(GiacenzaDopoScarico(QString::fromUtf8(c.giacenza), c.quantita), QString::fromUtf8(c.atteso))
        << c.giacenza;
  // A stock that cannot be read, including an empty one, gives no result.
  EXPECT_FALSE(GiacenzaDopoScarico("dieci", 1));
  EXPECT_FALSE(GiacenzaDopoScarico("", 1));
}

// An archive of articles whose rows can be equal: each has code, cost and stock.
class ScaricoTest : public ProgramFolderTest {
protected:
  // The value 999,00 does not match cost × stock, so a rewritten value shows in the bytes. The
  // note fills more of the record, so the bytes left untouched are checked too.
  static TArticolo articolo(const char *codice, const char *costo, const char *giacenza) {
    TArticolo a;
    a.ScriviCampo(TArticolo::Codice, codice);
    a.ScriviCampo(TArticolo::Descrizione, "Filtro olio");
    a.ScriviCampo(TArticolo::Costo, costo);
    a.ScriviCampo(TArticolo::Giacenza, giacenza);
    a.ScriviCampo(TArticolo::Valore, "999,00");
    a.ScriviCampo(TArticolo::Note, "scaffale B");
    return a;
  }
  // Replaces the archive with the given records placed back to back.
  void scrivi(const std::vector<TArticolo> &articoli) {
    QByteArray bytes;
    for (const TArticolo &a : articoli) bytes += a.bytes();
    WriteBytes(path(ArchivioMagazzino), bytes);
  }
  // Record n, counting from 1, as raw bytes.
  QByteArray scheda(int n) const {
    return ReadBytes(path(ArchivioMagazzino)).mid((n - 1) * TArticolo::Size, TArticolo::Size);
  }
};

TEST_F(ScaricoTest, RewritesOnlyStockAndValueOfTheArticleAtThePosition) {
  const TArticolo uguale = articolo("F1", "1,2345", "10");
  // Positions 3 and 5 hold identical records, so only a discharge chosen by position, not by
  // content, leaves record 5 alone.
  scrivi({articolo("A", "1", "1"), articolo("B", "1", "1"), uguale, articolo("C", "1", "1"), uguale});
  const QByteArray prima = ReadBytes(path(ArchivioMagazzino));

  ASSERT_EQ(ScaricaGiacenza(3, 9.9L), EsitoScarico::Eseguito);

  TArticolo atteso = uguale;
  atteso.ScriviCampo(TArticolo::Giacenza, "0,1");
  // 1,2345 × 0,1 = 0,12345, giving 0,12.
  atteso.ScriviCampo(TArticolo::Valore, "0,12");  // 1,2345 x 0,1 in cents
  EXPECT_EQ(scheda(3), atteso.bytes());
  EXPECT_EQ(scheda(5), uguale.bytes());  // the equal article further on is untouched
  QByteArray dopo = ReadBytes(path(ArchivioMagazzino));
  ASSERT_EQ(dopo.size(), prima.size());
  // Putting the original third record back must restore the earlier file exactly, so nothing
  // outside that record changed.
  dopo.replace(2 * TArticolo::Size, TArticolo::Size, uguale.bytes());
  EXPECT_EQ(dopo, prima);
}

// Stock 3 − 5 = −2, and the value 12,50 × −2 = −25,00 is read back through TArchivio.
TEST_F(ScaricoTest, ValueFollowsTheNewStockEvenBelowZero) {
  scrivi({articolo("A", "12,50", "3")});
  ASSERT_EQ(ScaricaGiacenza(1, 5), EsitoScarico::Eseguito);
  TArticolo letto;
  TArchivio archivio(ArchivioMagazzino, TArticolo::Size);
  ASSERT_TRUE(archivio.ApriArchivio());
  ASSERT_TRUE(archivio.LeggiScheda(1, letto));
  EXPECT_EQ(letto.LeggiCampo(TArticolo::Giacenza), "-2");
  EXPECT_EQ(letto.LeggiCampo(TArticolo::Valore), "-25,00");
}

TEST_F(ScaricoTest, WritesNothingWhenNumbersCannotBeReadOrThePositionIsMissing) {
  // Record 1 has an unreadable stock and record 2 an unreadable cost, while position 3 lies past
  // the end. In every case the file stays unchanged.
  scrivi({articolo("A", "1", "molti"), articolo("B", "caro", "3")});
  const QByteArray prima = ReadBytes(path(ArchivioMagazzino));
  EXPECT_EQ(ScaricaGiacenza(1, 1), EsitoScarico::NumeriNonValidi);
  EXPECT_EQ(ScaricaGiacenza(2, 1), EsitoScarico::NumeriNonValidi);
  EXPECT_EQ(ScaricaGiacenza(3, 1), EsitoScarico::ErroreArchivio);
  EXPECT_EQ(ReadBytes(path(ArchivioMagazzino)), prima);
}

// A read-only warehouse archive is an archive failure for root too: nothing is discharged.
TEST_F(ScaricoTest, WritesNothingIntoAReadOnlyArchive) {
  scrivi({articolo("A", "1", "5")});
  const ReadOnlyFile locked(path(ArchivioMagazzino));
  EXPECT_EQ(ScaricaGiacenza(1, 1), EsitoScarico::ErroreArchivio);
  EXPECT_TRUE(locked.unchanged());
}

// A stock or value that would not fit its field whole is a failed discharge: cutting it
// would store another number.
TEST_F(ScaricoTest, WritesNothingWhenTheNewStockOrValueWouldNotFit) {
  // A stock of -1234567890,124 (15 characters) is stored, but -1234567890,1231 (16 characters) is
  // refused. In record 2, 10 − 1 = 9 gives a value of 999999999999,99 × 9, which has 16
  // characters. In record 3, −99999999999999 − 1 has 16 characters.
  scrivi({articolo("A", "0", "-1234567890,123"), articolo("B", "999999999999,99", "10"),
          articolo("C", "0", "-99999999999999")});
  const QByteArray prima = ReadBytes(path(ArchivioMagazzino));
  EXPECT_EQ(ScaricaGiacenza(1, 0.0001L), EsitoScarico::NumeroTroppoLungo);  // -1234567890,1231
  EXPECT_EQ(ScaricaGiacenza(2, 1), EsitoScarico::NumeroTroppoLungo);        // 8999999999999,91
  EXPECT_EQ(ScaricaGiacenza(3, 1), EsitoScarico::NumeroTroppoLungo);        // -100000000000000
  EXPECT_EQ(ReadBytes(path(ArchivioMagazzino)), prima);
  EXPECT_EQ(ScaricaGiacenza(1, 0.001L), EsitoScarico::Eseguito);  // -1234567890,124 still fits
}

}  // namespace
