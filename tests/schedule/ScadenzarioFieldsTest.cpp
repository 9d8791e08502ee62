// Field entry on the schedule card: pick lists that take no typing, digits, the cost,
// the upper-cased codes, the closed Enter ring; and the printed card.
#include "ScheduleFixtures.h"
#include "report/Prepare.h"
#include "support/Didascalie.h"
#include "support/ReportDoubles.h"
#include "support/Tabulazione.h"
#include "ui/Application.h"

namespace {

// Every test opens the editor on a year through the shared fixture, which sets today to 10/03/2025
// and writes cards straight into the year's archive.
class ScadenzarioFieldsTest : public ScheduleTest {};

// The card's captions as a person reads them: the date and the time framed under their
// captions, the notice as one line around its field.
TEST_F(ScadenzarioFieldsTest, TheCardReadsItsCaptions) {
  TfrmScadenzario &editor = openYear("2025");
  // Each pair is an object name and the exact text its caption must show; the group captions keep
  // their leading and trailing spaces.
  ExpectDidascalie(&editor, {
                                {"grpDataScadenza", " Data scadenza: "},
                                {"lblGiorno", "Giorno:"},
                                {"lblMese", "Mese:"},
                                {"grpOraAppuntamento", " Ora appuntamento: "},
                                {"lblOreApp", "Ore:"},
                                {"lblSeparaOra", ":"},
                                {"lblMinutiApp", "Minuti:"},
                                {"lblAvvisa", "Avvisa n."},
                                {"lblGiorniPrima", "giorni prima della scadenza."},
                                {"lblConducente", "Proprietario o responsabile:"},
                                {"lblCodFisc", "Codice fiscale:"},
                                {"lblRecapito", "Recapito preferenziale:"},
                                {"lblVeicolo", "Tipo veicolo:"},
                                {"lblMarca", "Marca:"},
                                {"lblModello", "Modello:"},
                                {"lblColore", "Colore:"},
                                {"lblAlimentazione", "Alimentazione:"},
                                {"lblTarga", "Targa:"},
                                {"lblManutenzione", "Tipo manutenzione:"},
                                {"lblDettagli", "Dettagli intervento:"},
                                {"lblOfficina", "Ricambi sostituiti:"},
                                {"lblCosto", "Costo intervento:"},
                                {"lblContatto", "Meccanico esecutore:"},
                                {"lblNote", "Note:"},
                                {"chkDaConfermare", "Appuntamento da confermare"},
                                {"chkEffettuata", "Manutenzione effettuata"},
                            });
  // The notice field stands in its line, between its two texts, and in the date's frame
  // stand the day, the month and the year.
  const QLabel *avvisa = editor.findChild<QLabel *>("lblAvvisa");
  const QLabel *giorni = editor.findChild<QLabel *>("lblGiorniPrima");
  // The label's right edge must not pass the field's left edge, and the field's right edge must
  // not pass the trailing text, so the three sit side by side in that order.
  EXPECT_LE(avvisa->geometry().right(), editor.txtAvviso->geometry().left());
  EXPECT_LE(editor.txtAvviso->geometry().right(), giorni->geometry().left());
  // Equal vertical centres keep the notice sentence on one line rather than having the field above
  // or below its texts.
  EXPECT_EQ(avvisa->geometry().center().y(), editor.txtAvviso->geometry().center().y());
  const QRect data = editor.findChild<QWidget *>("grpDataScadenza")->geometry();
  for (QWidget *field : std::initializer_list<QWidget *>{editor.txtGiorno, editor.txtMese, editor.lblAnno})
    EXPECT_TRUE(data.contains(field->geometry())) << field->objectName().toStdString();
  const QRect ora = editor.findChild<QWidget *>("grpOraAppuntamento")->geometry();
  for (QWidget *field : std::initializer_list<QWidget *>{editor.txtOreApp, editor.txtMinutiApp})
    EXPECT_TRUE(ora.contains(field->geometry())) << field->objectName().toStdString();
  // The notice caption is named lblAvvisa, so no child called lblAvviso may exist.
  EXPECT_EQ(editor.findChild<QLabel *>("lblAvviso"), nullptr);
}

// After the mechanic, the box of the appointment still to confirm, then the notes, then
// the box of the maintenance done: one under the other on the card, and Tab goes the same
// way. The last stands above the hint line.
TEST_F(ScadenzarioFieldsTest, TheTwoBoxesStandBeforeAndAfterTheNotes) {
  TfrmScadenzario &editor = openYear("2025");
  const std::vector<QWidget *> ordine = {editor.txtContatto, editor.chkDaConfermare,
                                         editor.findChild<QLabel *>("lblNote"), editor.txtNote, editor.chkEffettuata};
  // The pairs are compared in panContainer coordinates because the widgets can have different
  // parents, where their own geometry would not be comparable.
  for (std::size_t i = 1; i < ordine.size(); ++i) {
    SCOPED_TRACE(ordine[i]->objectName().toStdString());
    const QRect prima(ordine[i - 1]->mapTo(editor.panContainer, QPoint(0, 0)), ordine[i - 1]->size());
    const QRect dopo(ordine[i]->mapTo(editor.panContainer, QPoint(0, 0)), ordine[i]->size());
    // Strictly less: each widget's bottom must lie above the next one's top, so no two overlap.
    EXPECT_LT(prima.bottom(), dopo.top());
    // Each widget must also fit inside its parent's rectangle, otherwise part of it would be
    // clipped from the card.
    EXPECT_TRUE(ordine[i]->parentWidget()->rect().contains(ordine[i]->geometry()));
  }
  // The bottom edge of the last box, mapped into the container, must lie above the hint panel's
  // top.
  EXPECT_LT(editor.chkEffettuata->mapTo(editor.panContainer, QPoint(0, editor.chkEffettuata->height())).y(),
            editor.panInfo->y());
  // The label stands in the visual order above but not in the Tab list, so four steps from the
  // mechanic go through the two boxes and the notes.
  EXPECT_EQ(Tabulazione(editor.txtContatto, 4),
            (std::vector<QString>{"txtContatto", "chkDaConfermare", "txtNote", "chkEffettuata"}));
}

TEST_F(ScadenzarioFieldsTest, PickListsTakeNoTypingAndKeepOnlyTheirItems) {
  TfrmScadenzario &editor = openYear("2025");
  // The item counts are the days 1 to 31, the twelve months, the hours 0 to 23 and the minutes 0
  // to 59.
  EXPECT_EQ(editor.txtGiorno->count(), 31);
  EXPECT_EQ(editor.txtMese->count(), 12);
  EXPECT_EQ(editor.txtOreApp->count(), 24);
  EXPECT_EQ(editor.txtMinutiApp->count(), 60);

  drive::focus(editor.txtGiorno);
  drive::type(editor.txtGiorno, "3");
  // The typed digit is refused: a pick list changes only by choosing an item.
  EXPECT_EQ(editor.txtGiorno->text(), "");
  drive::choose(editor.txtGiorno, 6);
  // Index 6 is the seventh item, shown zero-padded as "07".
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
  // "45" matches an item exactly, so it survives leaving the field.
  EXPECT_EQ(editor.txtMinutiApp->text(), "45");

  drive::type(editor.txtAvviso, "1a,23");
  // The notice keeps digits only: the letter and the comma are dropped as they are typed.
  EXPECT_EQ(editor.txtAvviso->text(), "123");
}

// Leaving the field rewrites the cost with at least two and at most four decimals after a comma.
TEST_F(ScadenzarioFieldsTest, TheCostIsAnAmountOfUpToFourDecimals) {
  TfrmScadenzario &editor = openYear("2025");
  const struct {
    const char *typed, *shown;
  } cases[] = {{"12", "12,00"},      {"12,5", "12,50"}, {",5", "0,50"},   {"7,", "7,00"}, {"3,14159", "3,1416"},
               {"2,30", "2,30"},     {"1,005", "1,005"}, {"1,2,3", "0,00"}, {"", "0,00"},   {"1x2", "12,00"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    // Cleared first so that the text of the previous case is not typed onto.
    editor.txtCosto->setText("");
    drive::focus(editor.txtCosto);
    drive::type(editor.txtCosto, c.typed);
    // Moving the focus away is what triggers the rewrite checked next.
    drive::focus(editor.txtContatto);
    EXPECT_EQ(editor.txtCosto->text(), c.shown);
  }
}

TEST_F(ScadenzarioFieldsTest, CodesAreUpperCasedAndTrimmedOnKeyRelease) {
  TfrmScadenzario &editor = openYear("2025");
  drive::focus(editor.txtTarga);
  drive::type(editor.txtTarga, "ab123cd ");
  // The trailing space is trimmed and the letters are upper-cased while typing, without the field
  // being left.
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
  // Enter on the last field of the ring wraps round to the first, which is where the loop below
  // expects to start.
  drive::press(editor.txtNote, Qt::Key_Return);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    SCOPED_TRACE(ring[i]->objectName().toStdString());
    QWidget *focus = QApplication::focusWidget();
    // A pick list can hand the focus to the edit inside it, hence the ancestor check.
    ASSERT_TRUE(focus == ring[i] || ring[i]->isAncestorOf(focus));
    drive::press(ring[i], Qt::Key_Return);
  }
  // After twenty presses the focus is back at the day, closing the ring.
  EXPECT_TRUE(editor.txtGiorno->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == editor.txtGiorno);
  EXPECT_EQ(editor.txtAnno->focusRect(), nullptr);
}

TEST_F(ScadenzarioFieldsTest, TheCardPrintsTwentyRowsAndFourBlankOnes) {
  Application::registerFontSubstitutes();
  // Captures the print dialogs that the editor opens, so pages can be inspected without a printer.
  ScriptedPrintUi printing;
  TfrmScadenzario &editor = openYear("2025");
  // fillCard sets no cost, so the cost row prints the default "0,00".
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
  // Expected texts are decoded as UTF-8 before comparing, because one of them is not plain ASCII.
  for (const auto &cell : cells) EXPECT_EQ(page.find(cell.name)->text(), QString::fromUtf8(cell.text)) << cell.name;
  // Stampa went through the print dialog only and opened no preview.
  EXPECT_TRUE(printing.previews.empty());
}

}  // namespace
