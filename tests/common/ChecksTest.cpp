// The checks of tax codes, VAT numbers, card numbers and IBANs, against published
// examples and the edge cases of each rule.
#include "common/Checks.h"

#include <gtest/gtest.h>

namespace {

TEST(Checks, CodiceFiscale) {
  struct Case {
    QString codice;
    bool valido;
  };
  const Case cases[] = {
      {"RSSMRA85T10A562S", true},
      {"MRTMTT25D09F205Z", true},  // remainder 25: Z
      {"RSSMRA80A01H501U", true},
      {"RSSMRA85T10A508A", true},  // remainder 0: A
      {"rssmra85t10a562s", true},  // letter case does not count
      {"RSSMRA85T10A562T", false},
      {"RSSMRA85T10A562", false},   // 15 characters
      {"RSSMRA85T10A562SX", false}, // 17
      {"", false},
      {"RSSMRA85T10A56 S", false},  // a blank, a hyphen, an accented letter: no value
      {"RSSMRA85T10A5-2S", false},
      {QString::fromUtf8("RSSMRÀ85T10A562S"), false},
      {"RSSMRA85T10A56:N", true},   // the signs between 9 and A count 0
      {"RSSMRA85T10A56[N", false},  // just past Z
      {"SRSMRA85T10A562S", false},  // two letters swapped
  };
  for (const Case &c : cases) EXPECT_EQ(CodiceFiscaleValido(c.codice), c.valido) << c.codice.toStdString();
}

TEST(Checks, PartitaIva) {
  struct Case {
    QString partitaIva;
    bool valida;
  };
  const Case cases[] = {
      {"00743110157", true},   // a doubled digit above 9 counts the sum of its digits
      {"06363391001", true},
      {"01234567897", true},
      {"00000000000", true},
      {"00743110158", false},
      {"00743110175", false},  // two digits swapped
      {"0074311015", false},
      {"007431101570", false},
      {"0074311015A", false},
      {"0074311O157", false},
      {" 0743110157", false},
      {"", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(PartitaIvaValida(c.partitaIva), c.valida) << c.partitaIva.toStdString();
}

TEST(Checks, UfficiIva) {
  struct Case {
    QString codice, nome;
  };
  const Case cases[] = {
      {"001", "Torino"},  {"015", "Milano 1"},           {"040", QString::fromUtf8("Forlì")},
      {"066", "Aquila"},  {"096", "Monza (Milano 2)"},   {"099", "Chiavari (Genova 2)"},
      {"102", "Napoli 2"}, {"120", "Bologna 2"},         {"121", "Napoli 2"},
      {"15", ""},          {" 15", ""},                  {"0015", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(UfficioIva(c.codice), c.nome) << c.codice.toStdString();

  // Exactly the codes 001 to 102, 120 and 121 name an office.
  for (int code = 0; code < 1000; ++code) {
    const bool inTable = (code >= 1 && code <= 102) || code == 120 || code == 121;
    EXPECT_EQ(!UfficioIva(QString::asprintf("%03d", code)).isEmpty(), inTable) << code;
  }
}

TEST(Checks, TaxCodeButtonsChooseTheVatCheckForDigitsOnly) {
  struct Case {
    QString campo;
    bool partitaIva;
  };
  const Case cases[] = {
      {"00743110157", true}, {" 00743110157 ", true}, {"12345", true},  {"0", true},
      {"", false},           {"   ", false},          {"123 456", false}, {"RSSMRA85T10A562S", false},
      {"0074311015A", false},
  };
  for (const Case &c : cases) EXPECT_EQ(SembraPartitaIva(c.campo), c.partitaIva) << c.campo.toStdString();
}

TEST(Checks, CardNumbers) {
  const QString diners = "Diner's Club / Carte Blanche";
  struct Case {
    QString numero;
    bool valida;
    int tipo;
    QString nome;
  };
  const Case cases[] = {
      {"4111111111111111", true, 2, "Visa"},
      {"4012888888881881", true, 2, "Visa"},
      {"4111111111111112", false, 0, ""},
      {"378282246310005", true, 1, "American Express"},
      {"371449635398431", true, 1, "American Express"},
      {"30569309025904", true, 1, diners},
      {"36227206271667", true, 1, diners},
      {"38520000023237", true, 1, diners},
      {"3530111333300000", true, 1, "JCB"},
      {"3566002020360505", true, 1, "JCB"},
      {"5555555555554444", true, 3, "MasterCard"},
      {"5105105105105100", true, 3, "MasterCard"},
      {"6011111111111117", true, 4, "Discover"},
      {"2223003122003222", true, 0, ""},  // valid, but the first digit names no type
      {"3200000000000002", true, 1, ""},
      {"3900000000000005", true, 1, ""},
      {"7000000000000005", true, 5, ""},
      {"8000000000000003", true, 6, ""},
      {"9000000000000001", true, 7, ""},
      {"1000000000000008", true, -1, ""},
      {"", false, 0, ""},
      {"abc", false, 0, ""},
      // Only the first 20 characters count, the 20th digit is the check digit.
      {"4111111111111111111512345", true, 2, "Visa"},
      {"4111111111111111111612345", false, 0, ""},
      // Other characters among them are skipped; the type goes by the trimmed text.
      {"4111 1111 1111 1111", true, 2, "Visa"},
      {" 3530111333300000", true, 1, "JCB"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.numero.toStdString());
    EXPECT_EQ(CartaValida(c.numero), c.valida);
    EXPECT_EQ(TipoCarta(c.numero), c.tipo);
    EXPECT_EQ(NomeTipoCarta(c.numero), c.nome);
  }
}

TEST(Checks, LettersBecomeTwoDigitNumbers) {
  EXPECT_EQ(LettereInNumeri("IT60X"), "18296033");
  EXPECT_EQ(LettereInNumeri("AZ09"), "103509");
  EXPECT_EQ(LettereInNumeri(""), "");
  EXPECT_EQ(LettereInNumeri(QString::fromUtf8("a-É")), QString::fromUtf8("a-É"));  // A-Z only
}

TEST(Checks, IbanRemainder) {
  struct Case {
    QString iban;
    int residuo;
  };
  const Case cases[] = {
      {"IT60X0542811101000000123456", 1},
      {"it60x0542811101000000123456", 1},
      {"GB82WEST12345698765432", 1},
      {"DE89370400440532013000", 1},
      {"IBANIT60X0542811101000000123456", 1},  // the first "IBAN" is dropped
      {"IT60IBANX0542811101000000123456", 1},
      {"IT60X0542811101000000123465", 50},
      {"IT60 X054 2811 1010 0000 0123 456", 0},  // a blank cannot be read
      {"IT60X05428111010000001234-6", 0},
      {"", 0},
  };
  for (const Case &c : cases) EXPECT_EQ(ResiduoIban(c.iban), c.residuo) << c.iban.toStdString();
}

// The remainder by pieces of at most 9 digits equals the remainder of the whole number.
TEST(Checks, IbanRemainderOfLongNumbers) {
  const QString texts[] = {"IT60X0542811101000000123456789012345678901234567890", "ZZZZ99999999999999999999999",
                           "AB00" + QString(60, '9'), "XX991"};
  for (const QString &text : texts) {
    const QString digits = LettereInNumeri(text.mid(4) + text.left(4));
    int expected = 0;
    for (QChar d : digits) expected = (expected * 10 + (d.unicode() - u'0')) % 97;
    EXPECT_EQ(ResiduoIban(text), expected) << text.toStdString();
  }
}

TEST(Checks, IbanValidity) {
  struct Case {
    QString iban;
    bool valido;
  };
  const Case cases[] = {
      {"IT60X0542811101000000123456", true},
      {"IT60 X054 2811 1010 0000 0123 456", true},  // blanks are dropped
      {"GB82 WEST 1234 5698 7654 32", true},        // the country is not tested
      {"IT60X0542811101000000123465", false},
      {"IT06X0542811101000000123456", false},
      {"", false},
  };
  for (const Case &c : cases) EXPECT_EQ(IbanValido(c.iban), c.valido) << c.iban.toStdString();
}

}  // namespace
