// The value forms of the XML file, and one small file byte for byte.
#include <gtest/gtest.h>

#include "FileXmlFixture.h"
#include "einvoice/FatturaXml.h"
#include "support/TestPaths.h"

namespace {

TEST(FatturaXmlForme, AmountsGetAPointAndTwoDecimalsAtLeastAndAreNeverRounded) {
  const std::pair<const char *, const char *> casi[] = {
      {"2", "2.00"},       {"22", "22.00"},        {"1250,5", "1250.50"}, {"1250,50", "1250.50"},
      {" 12,3456 ", "12.3456"}, {"-3,5", "-3.50"}, {"0,125", "0.125"},   {"", ""},
      {"   ", ""},
  };
  for (const auto &[testo, atteso] : casi) EXPECT_EQ(FatturaXml::PuntoDecimale(testo), atteso) << testo;
}

TEST(FatturaXmlForme, DatesEscapesAndCompanyNames) {
  EXPECT_EQ(FatturaXml::DataIso("05/03/2024"), "2024-03-05");
  EXPECT_EQ(FatturaXml::DataIso(" 31/12/1999 "), "1999-12-31");
  EXPECT_EQ(FatturaXml::DataIso(""), "--");
  EXPECT_EQ(FatturaXml::Escape("a & b < c > d \" ' è"), QString::fromUtf8("a &amp; b &lt; c &gt; d \" ' è"));
  EXPECT_EQ(FatturaXml::RegolaEcommerciale("Rossi & Figli &Co"), "Rossi e Figli eCo");
}

using FatturaXmlGolden = FileXmlFixture;

// One line of UTF-8 with no byte-order mark and no line break: "è" is its two bytes, the
// issuer's "&" an "e", the transmitter's recipient code as chosen.
TEST_F(FatturaXmlGolden, ASmallInvoiceIsWrittenByteForByte) {
  linea(1, "2,00", QString::fromUtf8("Olio motore è <5W30>"), "10,00", "22,00");
  const QByteArray xml = crea();
  ASSERT_TRUE(messages.shown.empty());
  EXPECT_EQ(ControlloFileXml::ErroriSchema(xml), "");
  QFile golden(QStringLiteral(VELMORA_SOURCE_DIR "/tests/einvoice/golden/IT01234567890_00012.xml"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  EXPECT_EQ(xml, golden.readAll());
  EXPECT_FALSE(xml.startsWith("\xEF\xBB\xBF"));
  EXPECT_FALSE(xml.contains('\n'));
  EXPECT_FALSE(xml.contains('\r'));
  EXPECT_FALSE(xml.contains("/>"));
  EXPECT_TRUE(xml.contains("Olio motore \xC3\xA8 &lt;5W30&gt;"));
}

}  // namespace
