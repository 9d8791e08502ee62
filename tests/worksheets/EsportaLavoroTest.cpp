// The export of the open year's work sheets: the grid, the spreadsheet file byte for byte,
// the edited cells and the help page.
#include <QHeaderView>
#include <QTest>

#include "LavoroFixtures.h"
#include "dialogs/InfoDialogs.h"
#include "support/TestPaths.h"
#include "worksheets/GuidaLavoro.h"
#include "worksheets/TfrmExpLavoro.h"

namespace {

// Reads a reference file kept in the source tree; the export is compared with it byte for byte, so
// any change in what the exporter writes must be matched there.
QByteArray Golden(const char *name) {
  return FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/worksheets/golden/") + name);
}

class EsportaLavoroTest : public LavoroTest {
protected:
  // The spreadsheet file in the program folder, read back after each test's export.
  QString xls() const { return programFile("Schede_di_Lavoro.xls"); }
  // Appends two sheets to the open year's archive. The first fills the invoice, the amount and
  // fields holding '&', '<' and '>'. The second has only a number, a brand padded with spaces and
  // a state.
  void dueSchede() {
    Accoda(archivio().toUtf8().constData(),
           std::vector<TSchedaLavoro>{
               Scheda<TSchedaLavoro>({{L::NumScheda, "1"},
                                      {L::Data, "05/03/2020"},
                                      {L::Pagamento, "Contanti"},
                                      {L::Marca, "Fiat Panda"},
                                      {L::Targa, "AB123CD"},
                                      {L::Cliente, "Rossi & Figli"},
                                      {L::Anomalie, "rumore <forte>"},
                                      {L::Fattura, "Fattura 12 del 06/03/2020"},
                                      {L::TotFattura, "150,00"},
                                      {L::Riconsegnato, "No"},
                                      {L::Quant01, "2"}}),
               Scheda<TSchedaLavoro>({{L::NumScheda, "2"}, {L::Marca, " Opel "}, {L::Stato, "Riparato"}}),
           });
  }
  // Opens the export from the editor and plays the user.
  void esporta(std::function<void(TfrmExpLavoro &)> play) {
    // The script is registered before the click because the dialog is modal; it runs on the dialog
    // once the dialog is shown.
    modal.script<TfrmExpLavoro>(play);
    drive::click(f.cmdEsporta);
    // ASSERT stops the test when no dialog was shown, so the index below is never read on an empty
    // list.
    ASSERT_FALSE(modal.shownClasses.empty());
    EXPECT_EQ(modal.shownClasses[0], "TfrmExpLavoro");
  }
  // Looks up the column by its object name, so these checks do not depend on the column order.
  static QString cell(const TfrmExpLavoro &dialog, int row, const char *column) {
    return dialog.grdRecords->text(row, dialog.column(column));
  }
};

TEST_F(EsportaLavoroTest, TwoSheetsFillTheGridAndTheFile) {
  dueSchede();
  esporta([&](TfrmExpLavoro &dialog) {
    EXPECT_EQ(dialog.windowTitle(), " Esporta archivio Schede di Lavoro in Microsoft Excel");
    const ExportGrid *grid = dialog.grdRecords;
    // Asserted rather than expected, because the loop below reads the flags of all 26 columns.
    ASSERT_EQ(grid->columnCount(), 26);
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->headerText(1), "Scheda di Lavoro n.");
    EXPECT_EQ(grid->headerText(24), "Estremi ricevuta o fattura");
    EXPECT_EQ(grid->columnWidth(11), 200);
    EXPECT_EQ(grid->text(1, 0), "2");
    // The cell joins the invoice text, " € " and the total: "Fattura 12 del 06/03/2020" and
    // "150,00" give the string below.
    EXPECT_EQ(cell(dialog, 0, "colFattura"), QString::fromUtf8("Fattura 12 del 06/03/2020 € 150,00"));
    // With both parts empty, only the separator remains.
    EXPECT_EQ(cell(dialog, 1, "colFattura"), QString::fromUtf8(" € "));
    EXPECT_EQ(cell(dialog, 1, "colMarca"), "Opel");
    // Columns 20 to 25 take typing, the others do not.
    for (int column = 0; column < 26; ++column)
      EXPECT_EQ(bool(grid->flags(0, column) & Qt::ItemIsEditable), column >= 20) << column;
    drive::click(dialog.cmdEsporta);
  });
  // The header and both rows are checked against the reference in one comparison, including how
  // the first sheet's '&', '<' and '>' are written.
  EXPECT_EQ(FileBytes(xls()), Golden("Schede_di_Lavoro.xls"));
  EXPECT_EQ(shownTexts().size(), 2u);  // the two questions
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(xls())});
}

TEST_F(EsportaLavoroTest, AnEditedCellIsExportedAndTheArchiveKeepsItsValue) {
  dueSchede();
  // Captured before the dialog opens, so the last check proves that an edit in the grid never
  // reaches the archive.
  const QByteArray archive = FileBytes(archivio());
  esporta([&](TfrmExpLavoro &dialog) {
    ExportGrid *grid = dialog.grdRecords;
    // Row 1 is the second sheet, whose state is "Riparato".
    const QModelIndex stato = grid->model()->index(1, dialog.column("colStato"));
    grid->setCurrentIndex(stato);
    grid->edit(stato);
    QWidget *editor = grid->indexWidget(grid->currentIndex());
    ASSERT_NE(editor, nullptr);
    // Ctrl+A selects the old text, so the typing replaces it instead of adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    drive::type(editor, " Consegnato ");
    drive::click(dialog.cmdEsporta);
  });
  QByteArray expected = Golden("Schede_di_Lavoro.xls");
  // The reference differs only in that cell, and the typed spaces are gone from the written value.
  expected.replace(">Riparato<", ">Consegnato<");
  EXPECT_EQ(FileBytes(xls()), expected);
  EXPECT_EQ(FileBytes(archivio()), archive);
}

// A missing year is created empty: ten empty rows shown, only the header row exported.
TEST_F(EsportaLavoroTest, AnEmptyYearExportsTheHeaderRowOnly) {
  // No sheet was appended, so the year's archive does not exist when the dialog opens.
  esporta([](TfrmExpLavoro &dialog) {
    EXPECT_EQ(dialog.grdRecords->rowCount(), 10);
    drive::click(dialog.cmdEsporta);
  });
  EXPECT_TRUE(QFileInfo::exists(archivio()));
  const QByteArray file = FileBytes(xls());
  // One table row means the header only: the ten blank grid rows are not written.
  EXPECT_EQ(file.count("<tr>"), 1);
  EXPECT_TRUE(file.contains("width=160>Scheda n.</td>"));
}

TEST_F(EsportaLavoroTest, HelpPage) {
  QString title, text;
  // Registered first so that it runs when the help button inside the export dialog opens the
  // guide.
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    title = guida.lblTitolo->text();
    text = guida.txtGuida->toPlainText();
  });
  esporta([](TfrmExpLavoro &dialog) { drive::click(dialog.cmdGuida); });
  EXPECT_EQ(title, "Esportazione archivio Schede di Lavoro in Microsoft Excel.");
  // The guide shows "\n" breaks, so the page's CRLF pairs are turned into "\n" before comparing.
  EXPECT_EQ(text, GuidaLavoro::Esporta().replace("\r\n", "\n"));
  const QString page = GuidaLavoro::Esporta();
  EXPECT_EQ(page.count("\r\n\r\n"), 2);
  EXPECT_TRUE(page.contains("crea in tempo reale un file in formato XLS contenente"));
}

}  // namespace
