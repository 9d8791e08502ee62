// The tyre menu: reached from the main menu, its two buttons, its ways back and its help.
#include "TyresFixtures.h"
#include "app/TfrmAvvio.h"
#include "dialogs/InfoDialogs.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/TfrmMenuPneumatici.h"
#include "tyres/TfrmRicevutePne.h"

namespace {

class MenuPneumaticiTest : public AppTest {
protected:
  // Shows the main menu and clicks its seventh application button, so every test starts on the
  // tyre menu with the main menu hidden.
  MenuPneumaticiTest() {
    drive::activate(forms().frmAvvio);
    drive::click(forms().frmAvvio->applicationButtons.at(6));  // PNEUMATICI
  }
  // References to the shared forms, taken once for the tests' checks.
  TfrmMenuPneumatici &m = *forms().frmMenuPneumatici;
  TfrmAvvio &avvio = *forms().frmAvvio;
  TfrmDepositoPne &deposito = *forms().frmDepositoPne;
};

// The deposit button hides the tyre menu. Closing the editor then returns to the main menu, not to
// the tyre menu.
TEST_F(MenuPneumaticiTest, TheDepositButtonShowsTheEditorAndItsCloseTheMainMenu) {
  ASSERT_TRUE(m.isVisible());
  EXPECT_FALSE(avvio.isVisible());
  EXPECT_EQ(m.windowTitle(), " Velmora - Vizozidu Rudezevozi");
  EXPECT_EQ(m.lblIstruzioni->text(), "Premi il pulsante relativo al tipo di archivio da gestire.");
  EXPECT_EQ(m.lblMemory->text(), "avvio");
  drive::click(m.btnDeposito);
  EXPECT_FALSE(m.isVisible());
  ASSERT_TRUE(deposito.isVisible());
  // Shows that the editor's fields are reset each time it is shown.
  EXPECT_EQ(deposito.txtPreavviso->text(), "0");  // shown afresh
  deposito.close();
  EXPECT_TRUE(avvio.isVisible());
  EXPECT_FALSE(m.isVisible());
}

// The close box and the exit picture lead back to the main menu; each showing starts
// again from "avvio", whatever was pressed before.
TEST_F(MenuPneumaticiTest, ClosingReturnsToTheMainMenu) {
  m.close();
  EXPECT_TRUE(avvio.isVisible());
  EXPECT_FALSE(deposito.isVisible());

  // Goes in again through the deposit editor and back, then checks that the memory label is
  // "avvio" once more.
  drive::click(avvio.applicationButtons.at(6));
  drive::click(m.btnDeposito);
  deposito.close();
  drive::click(avvio.applicationButtons.at(6));
  EXPECT_EQ(m.lblMemory->text(), "avvio");
  drive::click(m.imgEsci);
  EXPECT_TRUE(avvio.isVisible());
  EXPECT_FALSE(deposito.isVisible());
}

TEST_F(MenuPneumaticiTest, TheQuoteButtonShowsTheQuoteEditorAndItsCloseTheMainMenu) {
  TfrmRicevutePne &preventivi = *forms().frmRicevutePne;
  // "old" is set before the click, so the empty field after it proves the editor was cleared when
  // shown.
  preventivi.txtCliente->setText("old");
  drive::click(m.btnPreventivi);
  EXPECT_FALSE(m.isVisible());
  ASSERT_TRUE(preventivi.isVisible());
  EXPECT_EQ(preventivi.txtCliente->text(), "");  // shown afresh
  preventivi.close();
  EXPECT_TRUE(avvio.isVisible());
  EXPECT_FALSE(m.isVisible());
}

TEST_F(MenuPneumaticiTest, HelpCoversBothApplicationsInTwentyOneParagraphs) {
  QString titolo, testo;
  // Registered before the click on the help picture, which opens the modal help dialog.
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  drive::click(m.imgGuida);
  EXPECT_EQ(titolo, "Applicazione Vizozidu Rudezevozi.");
  const QString text = GuidaPneumatici::Menu();
  // The dialog shows the text with CRLF turned into LF.
  EXPECT_EQ(testo, QString(text).replace("\r\n", "\n"));
  // Paragraphs are split on a blank CRLF line; 14 menu paragraphs plus the 7 of the quote editor
  // make 21.
  const QStringList paragrafi = text.split("\r\n\r\n");
  ASSERT_EQ(paragrafi.size(), 21);
  EXPECT_TRUE(paragrafi[0].startsWith(
      "L'ambiente Vizozidu Rudezevozi consente di accedere a due applicazioni rivolte ai meccanici gommisti."));
  // With a trailing newline, the last paragraph would no longer equal the editor page's last one.
  EXPECT_FALSE(text.endsWith("\n"));
  // The last seven are the tyre quote editor's own page.
  const QStringList preventivi = GuidaPneumatici::Preventivi().split("\r\n\r\n");
  ASSERT_EQ(preventivi.size(), 7);
  // The menu's help ends with the quote editor's whole page.
  EXPECT_EQ(paragrafi.mid(14), preventivi);
  EXPECT_TRUE(preventivi[0].startsWith(QString::fromUtf8(
      "L'applicazione Preventivi per pneumatici è studiata per la compilazione e la stampa (su carta o su file "
      "PDF) di preventivi contenenti informazioni sul consumo, sull'aderenza e sulla rumorosità degli "
      "pneumatici")));
}

}  // namespace
