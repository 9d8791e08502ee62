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
      {"one byte more", {Numero(15, "999999999999999,00", "Prezzo:")}, QString("Prezzo:")},
      {"blanks around do not count", {Numero(5, "  22,00  ", "Perc. IVA:")}, std::nullopt},
      {"one byte per character in Windows-1252", {Numero(5, "€ 1,5", "Costo:")}, std::nullopt},
      {"the first of several, in order",
       {Numero(5, "1", "A:"), Numero(5, "123456", "B:"), Numero(5, "1234567", "C:")}, QString("B:")},
  };
  for (const Case &c : cases) EXPECT_EQ(PrimoNumeroTroppoLungo(c.numbers), c.caption) << c.what;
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
