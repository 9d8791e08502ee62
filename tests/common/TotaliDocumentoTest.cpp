/*
 * Tests how document lines and totals are computed. CalcolaTotaliDocumento fills each line's
 * taxable amount and total with VAT from its quantity, unit price, discount and rate, then totals
 * the document per rate. TotaliDaRighe totals lines whose results are already filled in. Amounts
 * are decimal texts with a comma, and Arrotonda rounds halves away from zero. A value that is not
 * a number stops the run with a ValoreIllegibile that names the line, counted from 1, the field
 * and the text. SommanoAlCentesimo checks that two figures add up to a third to the cent.
 */
#include <gtest/gtest.h>

#include "common/Numbers.h"
#include "common/TotaliDocumento.h"
#include "support/Centesimi.h"

namespace {

// Pads the given lines with empty ones up to count, 50 by default, so each case reads as a full
// document. The resize would drop any lines beyond count.
std::vector<RigaImporti> Righe(std::initializer_list<RigaImporti> first, int count = 50) {
  std::vector<RigaImporti> righe(first);
  righe.resize(std::size_t(count));
  return righe;
}

// The rounding of the document routines, as the ruling on decimal halves gives it.
TEST(TotaliDocumento, RoundingOfTheDocumentRoutines) {
  struct Case {
    double x;
    int decimals;
    const char *shown;
  };
  // Halves go away from zero even where the double lies just below the half, so 2.675 gives 2,68
  // and 1.005 gives 1,01. Zero decimals are not shown: 99.995 gives 100, and -0.3 rounds to 0 with
  // no sign. The test turns a negative count of decimals into 0 before the call.
  const Case cases[] = {
      {2.345, 2, "2,35"},  {0.125, 2, "0,13"},  {3.14159, 4, "3,1416"}, {99.995, 2, "100"},
      {7.6, 0, "8"},       {7.6, -3, "8"},      {1.115, 2, "1,12"},     {2.675, 2, "2,68"},
      {1.005, 2, "1,01"},  {-1.239, 2, "-1,24"}, {-1, 2, "-1"},         {-2.5, 0, "-3"},
      {-1.4, 0, "-1"},     {-0.3, 0, "0"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FormatNumber(Arrotonda(c.x, c.decimals < 0 ? 0 : c.decimals)), QString::fromUtf8(c.shown)) << c.x;
}

TEST(TotaliDocumento, LineAmounts) {
  struct Case {
    RigaImporti in;
    const char *quant, *prezzo, *imponibile, *totale;
  };
  // For the first row, 2 × 10,125 is 20,25; less 10 % gives 18,225, and 22 % on top gives 22,2345.
  // A blank quantity is written back as 1,00 and a blank price as 0,00, while given values keep
  // their own form. The taxable amount shows two to four decimals, with a half at the fifth
  // rounded up, so 28,48575 becomes 28,4858.
  const Case cases[] = {
      {{"2", "10,125", "10", "22"}, "2", "10,125", "18,225", "22,2345"},
      {{"", "12,5", "", "22"}, "1,00", "12,5", "12,50", "15,25"},
      {{"3", "", "", ""}, "3", "0,00", "0,00", "0,00"},
      {{"10", "1,2345", "", "22"}, "10", "1,2345", "12,345", "15,0609"},
      {{"1", "100", "", "4"}, "1", "100", "100,00", "104,00"},
      {{"4", "0,05", "", "22"}, "4", "0,05", "0,20", "0,244"},
      {{"1,5", "19,99", "5", "10"}, "1,5", "19,99", "28,4858", "31,3343"},  // net 28,48575
      {{"0,50", "10,0001", "", ""}, "0,50", "10,0001", "5,0001", "5,0001"},  // net 5,00005
      {{"1", "10", "100", "22"}, "1", "10", "0,00", "0,00"},
      {{"1", "1,00005", "", ""}, "1", "1,00005", "1,0001", "1,0001"},
      {{"1", "10", "150", "22"}, "1", "10", "-5,00", "-6,10"},  // a discount above 100
      {{"  ", "4", ",", ""}, "1,00", "4", "4,00", "4,00"},      // a lone comma reads as 0
      {{"2", "3", "", ","}, "2", "3", "6,00", "6,00"},
      {{"2,00", "10,00", "10,00", "22,00"}, "2,00", "10,00", "18,00", "21,96"},
      {{"3,00", "9,99", "10,00", "22,00"}, "3,00", "9,99", "26,973", "32,9071"},  // four decimals kept
      {{"1,00", "0,125", "", "22,00"}, "1,00", "0,125", "0,125", "0,1525"},
      {{"0,50", "0,0001", "", ""}, "0,50", "0,0001", "0,0001", "0,0001"},  // net 5E-5
      {{"", "5,00", "", ""}, "1,00", "5,00", "5,00", "5,00"},
      {{"2,00", "", "", ""}, "2,00", "0,00", "0,00", "0,00"},
  };
  for (const Case &c : cases) {
    // Each case is a one-line document.
    std::vector<RigaImporti> righe = Righe({c.in}, 1);
    TotaliImporti totali;
    ASSERT_FALSE(CalcolaTotaliDocumento(righe, totali)) << c.in.prezzoUni.toStdString();
    EXPECT_EQ(righe[0].quant, QString::fromUtf8(c.quant));
    EXPECT_EQ(righe[0].prezzoUni, QString::fromUtf8(c.prezzo));
    EXPECT_EQ(righe[0].imponibile, QString::fromUtf8(c.imponibile)) << c.in.prezzoUni.toStdString();
    EXPECT_EQ(righe[0].prezzoTot, QString::fromUtf8(c.totale)) << c.in.prezzoUni.toStdString();
    EXPECT_EQ(righe[0].percSconto, c.in.percSconto);  // discount and rate are never written
    EXPECT_EQ(righe[0].percIva, c.in.percIva);
  }
}

TEST(TotaliDocumento, TotalsFromTheLineResults) {
  struct Case {
    std::vector<RigaImporti> righe;
    const char *totale, *imponibile, *imposta;
  };
  // A line's taxable amount and rate, as a computation left them; its total with VAT is
  // shown, never summed.
  const auto risultati = [](const char *imponibile, const char *iva, const char *totale = "999") {
    RigaImporti riga;
    riga.imponibile = QString::fromUtf8(imponibile);
    riga.percIva = QString::fromUtf8(iva);
    riga.prezzoTot = QString::fromUtf8(totale);
    return riga;
  };
  // Only each line's taxable amount and rate are read; prezzoTot defaults to 999 and never counts.
  // For 8,203 at 22 %, the taxable is 8,20 and the tax is 22 % of 8,203, which is 1,80466 and
  // rounds to 1,80, for a total of 10,00. A blank taxable counts as 0.
  const Case cases[] = {
      {Righe({}), "0,00", "0,00", "0,00"},
      {Righe({risultati("8,203", "22")}), "10,00", "8,20", "1,80"},
      {Righe({risultati("1011,8852", "22")}), "1234,50", "1011,89", "222,61"},
      {Righe({risultati("1,234", "")}), "1,23", "1,23", "0,00"},
      {Righe({risultati("2,675", "22")}), "3,27", "2,68", "0,59"},
      {Righe({risultati("0,125", "0")}), "0,13", "0,13", "0,00"},
      {Righe({risultati(" ", "22")}), "0,00", "0,00", "0,00"},
      {std::vector<RigaImporti>(50, risultati("0,1", "22")), "6,10", "5,00", "1,10"},
  };
  for (const Case &c : cases) {
    TotaliImporti totali;
    ASSERT_FALSE(TotaliDaRighe(c.righe, totali));
    EXPECT_EQ(totali.totale, QString::fromUtf8(c.totale)) << c.righe[0].imponibile.toStdString();
    EXPECT_EQ(totali.imponibile, QString::fromUtf8(c.imponibile)) << c.righe[0].imponibile.toStdString();
    EXPECT_EQ(totali.imposta, QString::fromUtf8(c.imposta)) << c.righe[0].imponibile.toStdString();
    EXPECT_TRUE(SommanoAlCentesimo(totali.imponibile, totali.imposta, totali.totale));
  }
  // On an unreadable taxable amount, TotaliDaRighe names the line, counted from 1, and leaves the
  // totals it was given as they were.
  TotaliImporti totali{"1,00", "2,00", "3,00"};
  const auto errore = TotaliDaRighe(Righe({{}, risultati("abc", "")}), totali);
  ASSERT_TRUE(errore);
  EXPECT_EQ(errore->linea, 2);
  EXPECT_EQ(totali.totale, "3,00");  // left as it was
}

// Whole documents, totalled per rate: each rate's taxable and tax rounded to the cent, the
// totals their sums. So the three add up and the tax is the rates applied.
TEST(TotaliDocumento, DocumentTotalsArePerRateAndAddUpToTheCent) {
  struct Case {
    const char *nome;
    std::vector<RigaImporti> righe;
    const char *imponibile, *imposta, *totale;
  };
  // With three rates, each is totalled on its own. 26,973 at 22 % gives 26,97 with a tax of
  // 5,93406, rounded to 5,93; 100,00 at 10 % adds 10,00 of tax; the blank rate adds 5,00 untaxed.
  // Rates 22 and 22,00 form one group, so 0,25 is rounded once, not 0,13 twice. Fifty lines of
  // 0,1175 give 5,875, rounded to 5,88.
  const Case cases[] = {
      {"one line", Righe({{"2,00", "10,00", "10,00", "22,00"}}), "18,00", "3,96", "21,96"},
      // Taxable 3953,725: 22 % of it is 869,8195.
      {"the garage quote",
       Righe({{"4", "182,5", "", "22"}, {"2", "1250", "", "22"}, {"1", "723,725", "", "22"}}), "3953,73", "869,82",
       "4823,55"},
      {"a transport line at 10 %", Righe({{"1", "18,485", "", "10"}}), "18,49", "1,85", "20,34"},
      {"a half cent of taxable", Righe({{"1,00", "0,125", "", "22,00"}}), "0,13", "0,03", "0,16"},
      {"three rates, one blank",
       Righe({{"3,00", "9,99", "10,00", "22,00"}, {"1,00", "100,00", "", "10,00"}, {"", "5,00", "", ""}}), "131,97",
       "15,93", "147,90"},
      {"equal rates written apart are one rate", Righe({{"1", "0,125", "", "22"}, {"1", "0,125", "", "22,00"}}),
       "0,25", "0,06", "0,31"},
      {"a discount above 100", Righe({{"1", "1000,125", "150", "22"}}), "-500,06", "-110,01", "-610,07"},
      {"fifty lines at 22 %", std::vector<RigaImporti>(50, RigaImporti{"1", "0,1175", "", "22"}), "5,88", "1,29",
       "7,17"},
      {"no line", Righe({}), "0,00", "0,00", "0,00"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nome);
    std::vector<RigaImporti> righe = c.righe;
    TotaliImporti totali;
    ASSERT_FALSE(CalcolaTotaliDocumento(righe, totali));
    EXPECT_EQ(totali.imponibile, QString::fromUtf8(c.imponibile));
    EXPECT_EQ(totali.imposta, QString::fromUtf8(c.imposta));
    EXPECT_EQ(totali.totale, QString::fromUtf8(c.totale));
    EXPECT_TRUE(SommanoAlCentesimo(totali.imponibile, totali.imposta, totali.totale));
  }
}

TEST(TotaliDocumento, FiftyLinesAllCount) {
  // Every line has a blank rate, so there is no tax, and the last of the 50 lines is computed like
  // the first.
  std::vector<RigaImporti> righe(50, RigaImporti{"1", "0,1", "", ""});
  TotaliImporti totali;
  ASSERT_FALSE(CalcolaTotaliDocumento(righe, totali));
  EXPECT_EQ(righe[49].prezzoTot, "0,10");
  EXPECT_EQ(totali.totale, "5,00");
  EXPECT_EQ(totali.imponibile, "5,00");
  EXPECT_EQ(totali.imposta, "0,00");
}

// A skipped line shows no results and adds nothing, whatever it held before.
TEST(TotaliDocumento, SkippedLinesAreEmptiedNotSummed) {
  std::vector<RigaImporti> righe = Righe({{"1", "10", "", "22"}});
  // The fields in order are quantity, unit price, discount, rate, taxable amount and total. A
  // blank quantity together with a blank price skips the line, so the stale 999,00 and abc are
  // cleared without being read.
  righe[6] = {" ", "", "5", "22", "999,00", "abc"};
  TotaliImporti totali;
  ASSERT_FALSE(CalcolaTotaliDocumento(righe, totali));
  EXPECT_EQ(righe[6].imponibile, "");
  EXPECT_EQ(righe[6].prezzoTot, "");
  EXPECT_EQ(righe[6].quant, " ");  // a skipped line's values stay as they are
  EXPECT_EQ(righe[6].percSconto, "5");
  // Only the first line counts: 10,00 plus 22 % is 12,20.
  EXPECT_EQ(totali.totale, "12,20");
  EXPECT_EQ(totali.imponibile, "10,00");
  EXPECT_EQ(totali.imposta, "2,20");
}

TEST(TotaliDocumento, AValueThatIsNoNumberStopsTheRunNamingLineAndField) {
  struct Case {
    RigaImporti riga3;
    ValoreIllegibile::Campo campo;
    const char *testo;
  };
  // A second comma, a dot as the decimal mark, a letter and an exponent too large to hold each
  // make a value unreadable.
  const Case cases[] = {
      {{"1,5,0", "2", "", ""}, ValoreIllegibile::Quant, "1,5,0"},
      {{"1", "2.5", "", ""}, ValoreIllegibile::PrezzoUni, "2.5"},
      {{"1", "2", "x", ""}, ValoreIllegibile::PercSconto, "x"},
      {{"1", "2", "", "1E999"}, ValoreIllegibile::PercIva, "1E999"},
  };
  for (const Case &c : cases) {
    std::vector<RigaImporti> righe = Righe({{"1", "10", "", ""}, {"", "5", "", ""}, c.riga3, {"1", "7", "", "", "old", "old"}});
    righe[2].imponibile = righe[2].prezzoTot = "old";
    TotaliImporti totali{"1,00", "2,00", "3,00"};
    // Unlike TotaliDaRighe, this call replaces every total with "---" when a value is unreadable.
    const auto errore = CalcolaTotaliDocumento(righe, totali);
    ASSERT_TRUE(errore) << c.testo;
    EXPECT_EQ(errore->linea, 3);
    EXPECT_EQ(errore->campo, c.campo);
    EXPECT_EQ(errore->testo, QString::fromUtf8(c.testo));
    EXPECT_EQ(righe[0].prezzoTot, "10,00");  // the lines before are computed
    EXPECT_EQ(righe[1].quant, "1,00");
    EXPECT_EQ(righe[3].imponibile, "old");  // the lines after are not reached
    EXPECT_EQ(totali.totale, "---");         // never a total as if computed
    EXPECT_EQ(totali.imponibile, "---");
    EXPECT_EQ(totali.imposta, "---");
  }
  EXPECT_EQ(MessaggioValoreIllegibile({3, ValoreIllegibile::Quant, "1,5,0"}),
            QString::fromUtf8("Attenzione: il valore \"1,5,0\" del campo quantità nella linea 3 non è un numero valido."
                              "\n\r\n\rCorreggere il valore prima di proseguire."));
}

}  // namespace
