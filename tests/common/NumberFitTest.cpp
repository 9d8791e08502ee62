// Numbers too long for their field: the first one found, measured as the archive stores it.
#include "common/NumberFit.h"

#include <gtest/gtest.h>

#include "common/ArticoloRecord.h"

namespace {

NumeroDaSalvare Numero(int capacity, const char *text, const char *caption) {
  return {Field{0, capacity, FieldKind::Numero}, QString::fromUtf8(text), QString::fromUtf8(caption)};
}

TEST(NumberFit, FindsTheFirstNumberLongerThanItsFieldAsStored) {
  struct Case {
    const char *what;
    QList<NumeroDaSalvare> numbers;
    std::optional<QString> caption;
  };
  const Case cases[] = {
      {"nothing to check", {}, std::nullopt},
      {"exactly the capacity", {Numero(15, "123456789012,34", "Prezzo:")}, std::nullopt},
      {"one byte more", {Numero(15, "9999999999999999", "Prezzo:")}, QString("Prezzo:")},
      {"fits without its decimal zeros", {Numero(15, "999999999999999,00", "Prezzo:")}, std::nullopt},
      {"a decimal digit that is not zero stays", {Numero(6, "10000,50", "Quantità:")}, QString("Quantità:")},
      {"blanks around do not count", {Numero(5, "  22,00  ", "Perc. IVA:")}, std::nullopt},
      {"one byte per character in Windows-1252", {Numero(5, "€ 1,5", "Costo:")}, std::nullopt},
      {"the first of several, in order",
       {Numero(5, "1", "A:"), Numero(5, "123456", "B:"), Numero(5, "1234567", "C:")}, QString("B:")},
  };
  for (const Case &c : cases) EXPECT_EQ(PrimoNumeroTroppoLungo(c.numbers), c.caption) << c.what;
}

// A number too long for its field keeps its value: its trailing decimal zeros go, then a
// bare comma; nothing else of it changes, and a number that fits is stored as shown.
TEST(NumberFit, ATooLongNumberLosesOnlyItsTrailingDecimalZeros) {
  const struct {
    const char *text;
    int capacity;
    const char *stored;
  } cases[] = {
      {"1000,00", 6, "1000"},        {"999999,00", 6, "999999"},  {" 2500,00 ", 6, "2500"},
      {"1000,50", 6, "1000,5"},      {"1000,5", 6, "1000,5"},     {"12,50", 6, "12,50"},
      {"1000000", 6, "1000000"},     {"1000000,0", 6, "1000000"}, {"1,50E10", 6, "1,50E10"},
      {"-100,000", 5, "-100"},       {"0,000000", 3, "0"},        {"12,00a", 3, "12,00a"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(NumeroPerCampo(QString::fromUtf8(c.text), c.capacity), QString::fromUtf8(c.stored)) << c.text;
}

// A record stores a number too long for its field as NumeroPerCampo gives it; text is cut.
TEST(NumberFit, TheRecordStoresANumberWithoutItsDecimalZerosAndCutsText) {
  RecordBuffer record(12);
  const Field numero{0, 5, FieldKind::Numero}, testo{6, 5, FieldKind::Testo};
  record.ScriviCampo(numero, "22,000");
  record.ScriviCampo(testo, "22,000");
  EXPECT_EQ(record.LeggiCampo(numero), "22");
  EXPECT_EQ(record.LeggiCampo(testo), "22,00");
  record.ScriviCampo(numero, "22,50");
  EXPECT_EQ(record.LeggiCampo(numero), "22,50");
}

TEST(NumberFit, WarningNamesTheFieldAsTheFormShowsIt) {
  EXPECT_EQ(MessaggioNumeroTroppoLungo("Prezzo:"),
            QString::fromUtf8(
                "Attenzione: il valore del campo \"Prezzo:\" è troppo lungo per essere salvato in archivio."));
}

// The article's amounts, rate and stock are numbers; the rest of the record is text.
TEST(NumberFit, ArticleRecordMarksItsNumbers) {
  using A = ArticoloFields;
  QList<int> numeri;
  for (int i = 0; i < A::NumeroCampi; ++i)
    if (A::Layout[i].kind == FieldKind::Numero) numeri << i;
  EXPECT_EQ(numeri, (QList<int>{A::Costo, A::Valore, A::Prezzo, A::PercIva, A::Prezzo_con_Iva, A::Giacenza,
                                A::Sottoscorta}));
}

}  // namespace
