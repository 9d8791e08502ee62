// The e-invoice menu: reached from the main menu, its ways to the invoice editor and back
// to the main menu, the VAT rate dialog over it and its help.
#include <QTest>

#include "app/TfrmAvvio.h"
#include "dialogs/InfoDialogs.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/GuidaFattureXML.h"
#include "einvoice/TfrmAliquoteIva.h"
#include "einvoice/TfrmMenuFattureXML.h"
#include "einvoice/TfrmStatistiche.h"

namespace {

class MenuFattureXMLTest : public AppTest {
protected:
  MenuFattureXMLTest() {
    drive::activate(forms().frmAvvio);
    drive::click(forms().frmAvvio->applicationButtons.at(9));  // FATTURE XML
  }
  TfrmMenuFattureXML &m = *forms().frmMenuFattureXML;
  TfrmAvvio &avvio = *forms().frmAvvio;
  TfrmFattureXML &editor = *forms().frmFattureXML;
};

TEST_F(MenuFattureXMLTest, TheInvoiceButtonShowsTheEditorWhoseCloseShowsTheMainMenu) {
  ASSERT_TRUE(m.isVisible());
  EXPECT_FALSE(avvio.isVisible());
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(m.windowTitle(), " Velmora - Gestione Fatture XML");
  EXPECT_EQ(m.btnFatture->text(), "CREA / MODIFICA FATTURA ELETTRONICA");
  EXPECT_EQ(m.btnRiepilogo->text(), "MOSTRA RIEPILOGO INCASSI PERCEPITI");
  EXPECT_EQ(m.lnkWeb->text(), "Impostazione aliquote IVA");
  EXPECT_EQ(m.lnkStatistiche->text(), "Grafici statistici fatturato");
  EXPECT_EQ(m.lblMemory->text(), "avvio");

  drive::click(m.btnFatture);
  EXPECT_FALSE(m.isVisible());
  ASSERT_TRUE(editor.isVisible());
  editor.close();
  EXPECT_TRUE(avvio.isVisible());
  EXPECT_FALSE(m.isVisible());
}

// The close box and the exit picture lead to the main menu; a tag left by an earlier visit
// never leads anywhere, since each showing starts from "avvio".
TEST_F(MenuFattureXMLTest, EveryOtherWayOutReturnsToTheMainMenu) {
  m.close();
  EXPECT_TRUE(avvio.isVisible());
  EXPECT_FALSE(m.isVisible());
  EXPECT_FALSE(editor.isVisible());

  drive::click(avvio.applicationButtons.at(9));
  drive::click(m.btnFatture);
  editor.close();
  drive::click(avvio.applicationButtons.at(9));
  EXPECT_EQ(m.lblMemory->text(), "avvio");
  drive::click(m.imgEsci);
  EXPECT_TRUE(avvio.isVisible());
  EXPECT_FALSE(editor.isVisible());
}

// The link and its icon both open the rate dialog over the menu; pressing either colours
// the link's text, never the icon. Afterwards the exit still leads to the main menu.
TEST_F(MenuFattureXMLTest, TheRateLinkAndItsIconOpenTheRateDialogOverTheMenu) {
  const QColor kDarkBlue(0xFF00008B), kOrange(0xFFFFA500);
  EXPECT_EQ(m.lnkWeb->colour(), kDarkBlue);
  EXPECT_TRUE(m.lnkWeb->font().underline());
  EXPECT_EQ(m.lnkWeb->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(m.imgEmail->cursor().shape(), Qt::PointingHandCursor);

  std::vector<QColor> coloursWhileOpen;
  modal.script<TfrmAliquoteIva>([&](TfrmAliquoteIva &) { coloursWhileOpen.push_back(m.lnkWeb->colour()); });
  QTest::mousePress(m.lnkWeb, Qt::LeftButton);
  EXPECT_EQ(m.lnkWeb->colour(), kOrange);
  QTest::mouseRelease(m.lnkWeb, Qt::LeftButton);

  modal.script<TfrmAliquoteIva>([&](TfrmAliquoteIva &) { coloursWhileOpen.push_back(m.lnkWeb->colour()); });
  QTest::mousePress(m.imgEmail, Qt::LeftButton);
  EXPECT_EQ(m.lnkWeb->colour(), kOrange);
  QTest::mouseRelease(m.imgEmail, Qt::LeftButton);

  EXPECT_EQ(modal.shownClasses, (std::vector<QString>{"TfrmAliquoteIva", "TfrmAliquoteIva"}));
  EXPECT_EQ(coloursWhileOpen, (std::vector<QColor>{kDarkBlue, kDarkBlue}));
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(m.lblMemory->text(), "avvio");
  drive::click(m.imgEsci);
  EXPECT_TRUE(avvio.isVisible());
  EXPECT_FALSE(editor.isVisible());
}

// The statistics link shows its pressed colour and leads to the charts, whose close
// shows the main menu.
TEST_F(MenuFattureXMLTest, TheStatisticsLinkShowsTheCharts) {
  QTest::mousePress(m.imgStatistiche, Qt::LeftButton);
  EXPECT_EQ(m.lnkStatistiche->colour(), QColor(0xFFFFA500));
  QTest::mouseRelease(m.imgStatistiche, Qt::LeftButton);
  EXPECT_EQ(m.lnkStatistiche->colour(), QColor(0xFF00008B));
  EXPECT_FALSE(m.isVisible());
  ASSERT_TRUE(forms().frmStatistiche->isVisible());
  forms().frmStatistiche->close();
  EXPECT_TRUE(avvio.isVisible());
  EXPECT_FALSE(m.isVisible());

  drive::click(avvio.applicationButtons.at(9));
  QTest::mouseClick(m.lnkStatistiche, Qt::LeftButton);
  EXPECT_TRUE(forms().frmStatistiche->isVisible());
  EXPECT_TRUE(modal.shownClasses.empty());
}

TEST_F(MenuFattureXMLTest, HelpIsTheGuideOfTheInvoiceEditor) {
  QString titolo, testo;
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  drive::click(m.imgGuida);
  EXPECT_EQ(titolo, "Applicazione Gestione Fatture XML.");
  EXPECT_EQ(testo, GuidaFattureXML::Testo().replace("\r\n", "\n"));
  EXPECT_EQ(GuidaFattureXML::Paragrafi().size(), 37);
  // The rates: how to write them, and that what is exempt needs none.
  const QStringList paragrafi = testo.split("\n\n");
  ASSERT_EQ(paragrafi.size(), 37);
  EXPECT_TRUE(paragrafi[3].contains(QString::fromUtf8(
      "Ciascuna aliquota deve essere espressa inserendo due decimali dopo la virgola (ad esempio, 22,00).")));
  EXPECT_TRUE(paragrafi[3].contains(QString::fromUtf8("Per i beni e i servizi esenti non occorre indicare alcuna aliquota.")));
  EXPECT_TRUE(m.isVisible());
}

}  // namespace
