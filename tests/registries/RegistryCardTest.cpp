// The printed card of each editor: its rows filled from the controls on the screen, the
// preview, the print and the PDF with its file name.
#include "common/Clock.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "RegistryFixtures.h"
#include "support/AppTest.h"
#include "support/ReportDoubles.h"
#include "ui/Application.h"

namespace {

// Checks the report card each editor prepares from what its controls show, through
// ScriptedPrintUi, which records every preview and print dialog with its prepared pages. The
// fixture fixes the clock and registers font substitutes before any test runs, so footer texts can
// be compared exactly. Rows are read by the names RowName builds: titCampo for labels and txtCampo
// for values. cmdAnteprima, cmdStampa and cmdPDF work on unsaved cards. cmdPDF writes a file named
// after the editor into the program folder, then asks whether to open it.
QString RowName(const char *prefix, int row) {
  // The row number is padded to two digits, so row 5 gives "txtCampo05" and row 16 gives
  // "txtCampo16".
  return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

class RegistryCardTest : public AppTest {
protected:
  RegistryCardTest() {
    Application::registerFontSubstitutes();
    // Every time read through Clock returns this instant, so the footer's date and time can be
    // compared as text.
    Clock::setForTests([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); });
  }

  // The page shown by the last preview.
  const report::PreparedPage &previewed() {
    EXPECT_FALSE(printing.previews.empty());
    // The first page of the latest preview.
    return printing.previews.back().pages.at(0);
  }
  static QString label(const report::PreparedPage &page, int row) {
    // The caption of the given row, read from the control titCampo followed by the two-digit row
    // number.
    return page.find(RowName("titCampo", row))->text();
  }
  static QString value(const report::PreparedPage &page, int row) {
    return page.find(RowName("txtCampo", row))->text();
  }

  ScriptedPrintUi printing;
};

// A new customer with surname and name only, never saved: the joined rows keep their
// lone blanks and separators.
TEST_F(RegistryCardTest, CustomerWithOnlyANameShowsTheSeparatorsOfItsEmptyRows) {
  TfrmClienti &editor = *forms().frmClienti;
  drive::activate(&editor);
  // The blanks typed around the surname are gone in row 1.
  drive::type(editor.txtCognome, " Rossi ");
  editor.txtNome->setText("Mario");
  drive::click(editor.cmdAnteprima);
  ASSERT_EQ(printing.previews.size(), 1u);
  const report::PreparedPage &page = previewed();
  EXPECT_EQ(page.find("txtTitolo")->text(), "SCHEDA ANAGRAFICA CLIENTE");
  EXPECT_EQ(page.find("txtCalce")->text(), "Stampa eseguita in data 05/03/2024 alle ore 09:07:03");
  // Rows join several controls with fixed separators. When those controls are empty the separators
  // remain, as in " " for row 3 and "N.   -  Scadenza: " for row 16.
  const struct {
    int row;
    const char *label, *value;
  } rows[] = {
      {1, "Cognome e nome:", "Rossi Mario"},
      {2, "Data di nascita:", ""},
      {3, "Comune di nascita:", " "},
      {4, "Codice Destinatario:", ""},
      {7, "Comune di residenza:", " "},
      {16, "Carta di credito:", "N.   -  Scadenza: "},
      {21, "Data immatricolazione:", "  -  Telaio: "},
      {24, "Note:", ""},
  };
  for (const auto &row : rows) {
    EXPECT_EQ(label(page, row.row), QString::fromUtf8(row.label)) << row.row;
    EXPECT_EQ(value(page, row.row), QString::fromUtf8(row.value)) << row.row;
  }
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(editor.lblPosizione->text(), "") << "the card is not saved";
}

TEST_F(RegistryCardTest, CustomerRowsJoinTheirControlsInOrder) {
  TfrmClienti &editor = *forms().frmClienti;
  drive::activate(&editor);
  // The trailing blank of "Napoli " is trimmed before the province is joined, giving "Napoli NA".
  editor.txtComuneNasc->setText("Napoli ");
  editor.txtProvNasc->setText("NA");
  editor.txtCarta->setText("4111111111111111");
  editor.txtScadeCarta->setText("12/27");
  editor.txtImmatricolazione->setText("2019");
  editor.txtColore->setText("ZFA123");
  editor.txtCapRes->setText("80100");  // the postcode is not on the card
  drive::click(editor.cmdAnteprima);
  const report::PreparedPage &page = previewed();
  EXPECT_EQ(value(page, 3), "Napoli NA");
  EXPECT_EQ(value(page, 16), "N. 4111111111111111  -  Scadenza: 12/27");
  EXPECT_EQ(value(page, 21), "2019  -  Telaio: ZFA123");
  // The postcode appears in none of the 24 rows.
  for (int row = 1; row <= 24; ++row) EXPECT_NE(value(page, row), "80100") << row;
}

TEST_F(RegistryCardTest, SupplierCardPrintsTheFollowUpFlagAndFleetCardThePurchase) {
  TfrmFornitori &fornitori = *forms().frmFornitori;
  drive::activate(&fornitori);
  fornitori.txtDitta->setText("Ricambi Srl");
  fornitori.txtComuneRes->setText("Torino");
  fornitori.txtProvRes->setText("TO");
  fornitori.chkRicontatta->setChecked(true);
  // On the supplier card, the town and the province fill separate rows, 5 and 6.
  drive::click(fornitori.cmdAnteprima);
  {
    const report::PreparedPage &page = previewed();
    EXPECT_EQ(page.find("txtTitolo")->text(), "SCHEDA ANAGRAFICA FORNITORE");
    EXPECT_EQ(value(page, 5), "Torino");
    EXPECT_EQ(value(page, 6), "TO");
    EXPECT_EQ(label(page, 23), "Da ricontattare:");
    EXPECT_EQ(value(page, 23), QString::fromUtf8("Sì"));
  }
  // Row 23 follows the box as it stands at each preview.
  fornitori.chkRicontatta->setChecked(false);
  drive::click(fornitori.cmdAnteprima);
  EXPECT_EQ(value(previewed(), 23), "No");
  // The supplier editor is closed before the fleet editor is used.
  fornitori.close();

  TfrmFlotta &flotta = *forms().frmFlotta;
  drive::activate(&flotta);
  flotta.txtMarca->setText("Fiat");
  flotta.txtPeso->setText("1,2");  // not on the card
  drive::click(flotta.cmdAnteprima);
  const report::PreparedPage &page = previewed();
  EXPECT_EQ(page.find("txtTitolo")->text(), "SCHEDA AUTOMEZZO");
  // The brand is followed by a blank even when nothing comes after it.
  EXPECT_EQ(value(page, 2), "Fiat ");
  EXPECT_EQ(label(page, 11), "Data acquisto:");
  EXPECT_EQ(value(page, 11), "  -  Prezzo: ");
  EXPECT_EQ(label(page, 15), "Km al litro:");
}

TEST_F(RegistryCardTest, StampaGoesThroughThePrintDialogAndCreaPdfWritesTheEditorsFile) {
  TfrmFlotta &editor = *forms().frmFlotta;
  drive::activate(&editor);
  editor.txtTarga->setText("AB123CD");
  // The print dialog is cancelled, yet its first page is still recorded.
  printing.cancel = true;
  drive::click(editor.cmdStampa);
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_EQ(printing.printDialogs[0].pages.at(0).find("txtCampo05")->text(), "AB123CD");

  // The Yes is queued before the click, ready for the question asked after the export.
  messages.answerNext(MessageAnswer::Yes);
  drive::click(editor.cmdPDF);
  // The vehicle editor writes Automezzo.pdf in the program folder.
  const QString pdf = programFile("Automezzo.pdf");
  EXPECT_TRUE(PdfText(pdf).contains("AB123CD"));
  EXPECT_EQ(shownTexts(), std::vector<QString>{QString::fromUtf8(
                              "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il "
                              "file?")});
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(pdf)});

  const struct {
    RegistryEditor *editor;
    const char *file;
  } others[] = {{forms().frmClienti, "Cliente.pdf"}, {forms().frmFornitori, "Fornitore.pdf"}};
  for (const auto &other : others) {
    drive::activate(other.editor);
    // Answering No still leaves the file written.
    messages.answerNext(MessageAnswer::No);
    drive::click(other.editor->cmdPDF);
    EXPECT_TRUE(QFile::exists(programFile(other.file))) << other.file;
  }
  // Only the vehicle PDF, answered Yes, was opened.
  EXPECT_EQ(shell.opened.size(), 1u) << "No opens nothing";
}

}  // namespace
