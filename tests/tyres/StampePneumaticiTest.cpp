// The receipt and the label of the tyre card: filled from the editor's controls, saved
// or not, printed through the print dialog at the moment of the press.
#include "TyresFixtures.h"
#include "dialogs/Logo.h"
#include "support/ReportDoubles.h"
#include "tyres/TfrmStampePne.h"

namespace {

class StampePneumaticiTest : public DepositoTest {
protected:
  StampePneumaticiTest() {
    compilaObbligatori();
    f.txtUbicazione->setText(" Scaffale 3 ");
    f.txtMisure->setText("205/55 R16");
    f.txtRecapito->setText("333 111");
  }
  // The text an object of the printed page shows.
  QString stampato(const char *name, std::size_t print = 0) const {
    const report::ReportObject *object = printing.printDialogs.at(print).pages.at(0).find(name);
    return object ? object->text() : QStringLiteral("<none>");
  }
  // Presses the dialog's Stampa once the clock shows 10:30:15, as a person would later.
  template <class Dialog>
  void stampaAlle1030(PictureButton *command) {
    modal.script<Dialog>([](Dialog &dialog) {
      Clock::setForTests([] { return QDateTime(kOggi, QTime(10, 30, 15)); });
      drive::click(dialog.btnStampa);
      EXPECT_FALSE(dialog.isVisible());  // closed once printed
    });
    drive::click(command);
  }
  ScriptedPrintUi printing;
};

TEST_F(StampePneumaticiTest, TheReceiptShowsTheCardOnScreen) {
  f.chkDeposito->setChecked(false);
  stampaAlle1030<TfrmStampaPne>(f.cmdStampa);
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const report::PreparedReport &printed = printing.printDialogs[0];
  EXPECT_EQ(printed.name, "Scheda Pneumatico");
  EXPECT_EQ(printed.page.orientation, QPageLayout::Portrait);
  EXPECT_EQ(stampato("txtDataSca"), "Data prossimo intervento:  15/10/2025");
  EXPECT_EQ(stampato("txtTipoInt"), "Tipo intervento:  Cambio stagionale");
  EXPECT_EQ(stampato("txtDeposito"), "Stato attuale:  Pneumatico montato su veicolo");
  EXPECT_EQ(stampato("txtOraStampa"), "Stampato e sottoscritto in data 10/03/2025 alle ore 10:30:15");
  EXPECT_EQ(stampato("txtMarca"), "Pirelli");
  EXPECT_EQ(stampato("txtUbicazione"), "Scaffale 3");
  EXPECT_EQ(stampato("txtProprietario"), "Rossi Mario");
  EXPECT_EQ(stampato("txtNote"), "");
  EXPECT_EQ(stampato("lblPrivacy"), "I dati del Cliente saranno trattati nel rispetto della normativa vigente sulla "
                                    "privacy e non saranno forniti a terzi.");
  // No Logo.bmp: the default picture.
  EXPECT_EQ(printed.pages[0].find("imgLogo")->picture, Logo::Predefinito());
  EXPECT_FALSE(QFileInfo::exists(archivio()));  // nothing read from or written to the archive
}

TEST_F(StampePneumaticiTest, TheStateLineAndTheLogoInForce) {
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(Logo::Salva(logo));
  f.chkDeposito->setChecked(true);
  stampaAlle1030<TfrmStampaPne>(f.cmdStampa);
  EXPECT_EQ(stampato("txtDeposito"), "Stato attuale:  Pneumatico in deposito");
  const QImage printed = printing.printDialogs[0].pages[0].find("imgLogo")->picture;
  EXPECT_EQ(printed.size(), logo.size());
  EXPECT_EQ(printed.pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(StampePneumaticiTest, TheLabelJoinsBrandAndModel) {
  stampaAlle1030<TfrmStampaEtichettaPne>(f.cmdEtichetta);
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_EQ(printing.printDialogs[0].name, "Etichetta Pneumatico");
  EXPECT_EQ(stampato("txtMarca"), "Pirelli Cinturato P7");
  EXPECT_EQ(stampato("txtDataSca"), "15/10/2025");
  EXPECT_EQ(stampato("txtTipoInt"), "Cambio stagionale");
  EXPECT_EQ(stampato("txtMisure"), "205/55 R16");
  EXPECT_EQ(stampato("txtRecapito"), "333 111");
  EXPECT_EQ(stampato("txtTarga"), "AB123CD");
  // The label's outline: 86 by 54 mm at the top-left corner of the printable area.
  const report::ReportObject *outline = printing.printDialogs[0].pages[0].find("shpEtichetta");
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->kind, report::ObjectKind::Rectangle);
  EXPECT_EQ(outline->box, QRectF(0, 0, 86, 54));

  f.txtModello->setText("");
  stampaAlle1030<TfrmStampaEtichettaPne>(f.cmdEtichetta);
  EXPECT_EQ(stampato("txtMarca", 1), "Pirelli ");
}

// A cancelled print dialog prints nothing and keeps the dialog; Annulla closes it.
TEST_F(StampePneumaticiTest, CancellingPrintsNothing) {
  printing.cancel = true;
  modal.script<TfrmStampaPne>([](TfrmStampaPne &dialog) {
    drive::click(dialog.btnStampa);
    EXPECT_TRUE(dialog.isVisible());
    drive::click(dialog.btnAnnulla);
    EXPECT_FALSE(dialog.isVisible());
  });
  drive::click(f.cmdStampa);
  EXPECT_EQ(printing.printDialogs.size(), 1u);
}

}  // namespace
