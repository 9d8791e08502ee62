// Field entry on the schedule card: pick lists that take no typing, digits, the cost,
// the upper-cased codes, the closed Enter ring; and the printed card.
#include "ScheduleFixtures.h"
#include "report/Prepare.h"
#include "support/ReportDoubles.h"
#include "ui/Application.h"

namespace {

class ScadenzarioFieldsTest : public ScheduleTest {};

TEST_F(ScadenzarioFieldsTest, PickListsTakeNoTypingAndKeepOnlyTheirItems) {
  TfrmScadenzario &editor = openYear("2025");
  EXPECT_EQ(editor.txtGiorno->count(), 31);
  EXPECT_EQ(editor.txtMese->count(), 12);
  EXPECT_EQ(editor.txtOreApp->count(), 24);
  EXPECT_EQ(editor.txtMinutiApp->count(), 60);

  drive::focus(editor.txtGiorno);
  drive::type(editor.txtGiorno, "3");
  EXPECT_EQ(editor.txtGiorno->text(), "");
  drive::choose(editor.txtGiorno, 6);
  EXPECT_EQ(editor.txtGiorno->text(), "07");
  drive::press(editor.txtGiorno, Qt::Key_Delete);
  EXPECT_EQ(editor.txtGiorno->text(), "");

  // Texts from a stored card that are not exactly an item go when the field is left.
  editor.txtOreApp->setText("7");
  drive::focus(editor.txtOreApp);
  drive::focus(editor.txtAvviso);
  EXPECT_EQ(editor.txtOreApp->text(), "");
  editor.txtMese->setText("marzo");
  drive::focus(editor.txtMese);
  drive::focus(editor.txtAvviso);
  EXPECT_EQ(editor.txtMese->text(), "");
  editor.txtMinutiApp->setText("45");
  drive::focus(editor.txtMinutiApp);
  drive::focus(editor.txtAvviso);
  EXPECT_EQ(editor.txtMinutiApp->text(), "45");

  drive::type(editor.txtAvviso, "1a,23");
  EXPECT_EQ(editor.txtAvviso->text(), "123");
}

TEST_F(ScadenzarioFieldsTest, TheCostIsAnAmountOfUpToFourDecimals) {
  TfrmScadenzario &editor = openYear("2025");
  const struct {
    const char *typed, *shown;
  } cases[] = {{"12", "12,00"},      {"12,5", "12,50"}, {",5", "0,50"},   {"7,", "7,00"}, {"3,14159", "3,1416"},
               {"2,30", "2,30"},     {"1,005", "1,005"}, {"1,2,3", "0,00"}, {"", "0,00"},   {"1x2", "12,00"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    editor.txtCosto->setText("");
    drive::focus(editor.txtCosto);
    drive::type(editor.txtCosto, c.typed);
    drive::focus(editor.txtContatto);
    EXPECT_EQ(editor.txtCosto->text(), c.shown);
  }
}

TEST_F(ScadenzarioFieldsTest, CodesAreUpperCasedAndTrimmedOnKeyRelease) {
  TfrmScadenzario &editor = openYear("2025");
  drive::focus(editor.txtTarga);
  drive::type(editor.txtTarga, "ab123cd ");
  EXPECT_EQ(editor.txtTarga->text(), "AB123CD");
  drive::focus(editor.txtCodFisc);
  drive::type(editor.txtCodFisc, "rssmra80a01h501u");
  EXPECT_EQ(editor.txtCodFisc->text(), "RSSMRA80A01H501U");
}

TEST_F(ScadenzarioFieldsTest, EnterGoesRoundTwentyFields) {
  TfrmScadenzario &editor = openYear("2025");
  const std::vector<QWidget *> ring = {
      editor.txtGiorno,     editor.txtMese,       editor.txtOreApp,  editor.txtMinutiApp,     editor.txtAvviso,
      editor.txtConducente, editor.txtCodFisc,    editor.txtRecapito, editor.txtVeicolo,      editor.txtMarca,
      editor.txtModello,    editor.txtColore,     editor.txtAlimentazione, editor.txtTarga,   editor.txtManutenzione,
      editor.txtDettagli,   editor.txtOfficina,   editor.txtCosto,   editor.txtContatto,      editor.txtNote};
  drive::focus(editor.txtNote);
  drive::press(editor.txtNote, Qt::Key_Return);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    SCOPED_TRACE(ring[i]->objectName().toStdString());
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == ring[i] || ring[i]->isAncestorOf(focus));
    drive::press(ring[i], Qt::Key_Return);
  }
  EXPECT_TRUE(editor.txtGiorno->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == editor.txtGiorno);
  EXPECT_EQ(editor.txtAnno->focusRect(), nullptr);
}

TEST_F(ScadenzarioFieldsTest, TheCardPrintsTwentyRowsAndFourBlankOnes) {
  Application::registerFontSubstitutes();
  ScriptedPrintUi printing;
  TfrmScadenzario &editor = openYear("2025");
  fillCard(editor);
  editor.chkDaConfermare->setChecked(true);
  drive::click(editor.cmdStampa);
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const report::PreparedPage &page = printing.printDialogs[0].pages.at(0);
  EXPECT_EQ(page.find("txtTitolo")->text(), "SCHEDA SCADENZA MANUTENZIONE");
  const struct {
    const char *name, *text;
  } cells[] = {
      {"titCampo01", "Data scadenza:"},
      {"txtCampo01", "05 Marzo 2025"},
      {"txtCampo02", "10:30"},
      {"titCampo15", "Ricambi sostituiti:"},
      {"txtCampo16", "0,00"},
      {"titCampo19", "Appuntamento da confermare:"},
      {"txtCampo19", "S\xc3\xac"},
      {"titCampo20", "Manutenzione effettuata:"},
      {"txtCampo20", "No"},
      {"titCampo21", " "},
      {"txtCampo24", " "},
  };
  for (const auto &cell : cells) EXPECT_EQ(page.find(cell.name)->text(), QString::fromUtf8(cell.text)) << cell.name;
  EXPECT_TRUE(printing.previews.empty());
}

}  // namespace
