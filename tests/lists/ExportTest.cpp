// The spreadsheet export: the grid of the archive, the file byte for byte, and the
// dialog's questions, failures and help.
#include <QDir>
#include <QHeaderView>
#include <QTest>

#include "ListFixtures.h"
#include "common/SafeFile.h"
#include "dialogs/InfoDialogs.h"
#include "lists/ExportDialog.h"
#include "support/Harness.h"
#include "support/TestPaths.h"
#include "support/TestiEsportazione.h"

namespace {

// Expected spreadsheets are read from the source tree, and every comparison against them is byte
// for byte.
QByteArray Golden(const char *name) { return FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/lists/golden/") + name); }

// A concrete export: a table of columns and a few constants.
ExportConfig EsportaProve() {
  // The tests below show how the column entries are read: the first width becomes the grid width
  // (300 for colNote), the later text replaces the header, and the true flag makes the cell
  // editable; colNome and colTelefono leave that flag out or set it false and are read-only.
  return {" Esporta archivio prove in Microsoft Excel",
          ArchivioProve(),
          "Prove.xls",
          "Riepilogo Prove",
          {
              {"colNome", "Cognome e nome", {P::Cognome, " ", P::Nome}, 250, 250},
              {"colCitta", QString::fromUtf8("Città"), {P::Citta}, 200, 150, true,
               QString::fromUtf8("Città di residenza")},
              {"colNote", "Note & \"avvisi\" <varie>", {P::Note}, 300, 400, true},
              {"colTelefono", "Telefono", {"Tel. ", P::Telefono}, 120, 200, false, {}, XlsAlign::Right},
          },
          "Esportazione archivio prove in Microsoft Excel.",
          "Il pulsante Esporta scrive tutte le schede.\r\n\r\nSi apre con qualsiasi programma."};
}

class ExportTest : public UiTest {
protected:
  // Two records that test escaping: ampersand, angle brackets, quotes, percent and the euro sign,
  // with an empty Nome in the first record and an empty Telefono in the second.
  void fillTwoRecords() {
    AccodaSchede({
        {"Rossi & Figli", "", "06 1234", "Roma", QString::fromUtf8("sconto <10%> €5")},
        {"Bianchi", "Anna", "", "Milano", "\"vip\""},
    });
  }
  QString xls() const { return programFile("Prove.xls"); }
  // Cells are looked up by the column's object name through dialog.column, so no test depends on
  // positions; position 0 is the "N." number column.
  QString cell(ExportDialog &dialog, int row, const char *column) {
    return dialog.grdRecords->text(row, dialog.column(column));
  }
};

TEST_F(ExportTest, GridShowsEveryRecordInArchiveOrder) {
  fillTwoRecords();
  ExportDialog dialog(EsportaProve());
  drive::activate(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Esporta archivio prove in Microsoft Excel");
  EXPECT_EQ(dialog.size(), QSize(862, 560));
  EXPECT_EQ(dialog.panInfo->text(), "Esportazione archivio in Microsoft Excel.");
  ExportGrid *grid = dialog.grdRecords;
  ASSERT_EQ(grid->rowCount(), 2);
  // Five columns: the number column plus the four configured ones.
  ASSERT_EQ(grid->columnCount(), 5);
  EXPECT_EQ(grid->headerText(0), "N.");
  EXPECT_EQ(grid->columnWidth(0), 60);
  EXPECT_EQ(grid->headerText(2), QString::fromUtf8("Città di residenza"));
  EXPECT_EQ(grid->columnWidth(dialog.column("colNote")), 300);
  EXPECT_EQ(grid->text(1, 0), "2");
  EXPECT_EQ(cell(dialog, 0, "colNome"), "Rossi & Figli ") << "the grid keeps the joining blank";
  EXPECT_EQ(cell(dialog, 1, "colNome"), "Bianchi Anna");
  // An empty Telefono still shows the constant "Tel. " part.
  EXPECT_EQ(cell(dialog, 1, "colTelefono"), "Tel. ");
  EXPECT_EQ(cell(dialog, 0, "colNote"), QString::fromUtf8("sconto <10%> €5"));

  // Of the five columns, only the two given true in the configuration accept edits.
  const auto editable = [&](int column) { return bool(grid->flags(0, column) & Qt::ItemIsEditable); };
  EXPECT_FALSE(editable(0));
  EXPECT_FALSE(editable(dialog.column("colNome")));
  EXPECT_TRUE(editable(dialog.column("colCitta")));
  EXPECT_TRUE(editable(dialog.column("colNote")));
  EXPECT_FALSE(editable(dialog.column("colTelefono")));
}

// A written file that the desktop cannot open is said to be so, after the file is whole.
TEST_F(ExportTest, AFileTheDesktopCannotOpenWarnsAfterTheExport) {
  fillTwoRecords();
  ExportDialog dialog(EsportaProve());
  drive::activate(&dialog);
  // The desktop's open fails, yet the golden comparison below shows the file was already complete
  // before the warning.
  shell.fails = true;
  drive::click(dialog.cmdEsporta);
  // Order: the export question, the open question, then the notice that the desktop could not open
  // the file.
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kDomandaEsporta, kDomandaApri, kShellNonAperto}));
  EXPECT_EQ(FileBytes(xls()), Golden("DueSchede.xls"));
}

TEST_F(ExportTest, WritesTheFileByteForByteAndOpensItQuoted) {
  fillTwoRecords();
  ExportDialog dialog(EsportaProve());
  drive::activate(&dialog);
  drive::click(dialog.cmdEsporta);
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kDomandaEsporta, kDomandaApri}));
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(messages.shown[1].kind, MessageKind::Confirmation);
  const QByteArray written = FileBytes(xls());
  EXPECT_EQ(written, Golden("DueSchede.xls"));
  EXPECT_TRUE(written.contains("\x80" "5</td>")) << "the euro sign is the Windows-1252 byte";
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(xls())});
  EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";

  // A second export over the existing file must give identical bytes, and counting hidden entries
  // as well would reveal a temporary sibling left behind.
  drive::click(dialog.cmdEsporta);
  EXPECT_EQ(FileBytes(xls()), written) << "a second export gives the same file";
  EXPECT_EQ(QDir(folder.path()).entryList({"*Prove.xls*"}, QDir::Files | QDir::Hidden).size(), 1)
      << "no temporary file stays behind";
}

// No records are added; after the dialog opens, the archive file exists and the grid shows its ten
// designed rows, empty, with the number column read-only and colNote editable.
TEST_F(ExportTest, EmptyOrMissingArchiveExportsTheHeaderRowOnly) {
  ExportDialog dialog(EsportaProve());
  drive::activate(&dialog);
  EXPECT_EQ(dialog.grdRecords->rowCount(), 10) << "the designed rows, empty";
  EXPECT_EQ(dialog.grdRecords->text(9, 0), "");
  EXPECT_FALSE(dialog.grdRecords->flags(9, 0) & Qt::ItemIsEditable);
  EXPECT_TRUE(dialog.grdRecords->flags(9, dialog.column("colNote")) & Qt::ItemIsEditable);
  EXPECT_TRUE(QFile::exists(programFile(kArchivioProve)));
  drive::click(dialog.cmdEsporta);
  EXPECT_EQ(FileBytes(xls()), Golden("ArchivioVuoto.xls"));
}

// Answers are consumed in order: No to the first question stops before any file exists; then Yes
// followed by No writes the file but hands nothing to the desktop.
TEST_F(ExportTest, NoToTheFirstQuestionWritesNothingNoToTheSecondOpensNothing) {
  fillTwoRecords();
  ExportDialog dialog(EsportaProve());
  drive::activate(&dialog);
  messages.answerNext(MessageAnswer::No);
  drive::click(dialog.cmdEsporta);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kDomandaEsporta});
  EXPECT_FALSE(QFile::exists(xls()));

  messages.answerNext(MessageAnswer::Yes);
  messages.answerNext(MessageAnswer::No);
  drive::click(dialog.cmdEsporta);
  EXPECT_EQ(FileBytes(xls()), Golden("DueSchede.xls"));
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ExportTest, AFileThatCannotBeWrittenGivesTheFailureAndStaysAsItWas) {
  fillTwoRecords();
  // Old content is put in place first, so the check below can show that a failed export leaves it
  // untouched.
  WriteFileAtomically(xls(), "il vecchio file");
  ExportDialog dialog(EsportaProve());
  drive::activate(&dialog);
  {
    // Writes fail only inside this block, which covers the click and nothing after it.
    FileWritesFail diskFull;
    drive::click(dialog.cmdEsporta);
  }
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kDomandaEsporta, kErroreEsporta}));
  // The failure is a plain message, unlike the two confirmations asked before writing.
  EXPECT_EQ(messages.shown[1].kind, MessageKind::Plain);
  EXPECT_EQ(FileBytes(xls()), "il vecchio file");
  EXPECT_TRUE(shell.opened.empty());
}

// A folder with the archive's name cannot be read as a file: the grid keeps its ten designed rows,
// and Esporta gives the archive message again, with no question and no file.
TEST_F(ExportTest, AnArchiveThatCouldNotBeReadIsNeverExportedAsASuccess) {
  QDir(folder.path()).mkdir(kArchivioProve);
  ExportDialog dialog(EsportaProve());
  drive::activate(&dialog);
  EXPECT_EQ(dialog.grdRecords->rowCount(), 10);
  EXPECT_EQ(shownTexts(), std::vector<QString>{ArchiveFailureMessage});
  drive::click(dialog.cmdEsporta);
  EXPECT_EQ(shownTexts(), (std::vector<QString>{ArchiveFailureMessage, ArchiveFailureMessage}))
      << "no question, and the spreadsheet is not blamed";
  EXPECT_FALSE(QFile::exists(xls()));
}

TEST_F(ExportTest, AnEditedCellIsExportedAsEditedAndTheArchiveKeepsItsValue) {
  fillTwoRecords();
  const QByteArray archive = FileBytes(programFile(kArchivioProve));
  ExportDialog dialog(EsportaProve());
  drive::activate(&dialog);
  ExportGrid *grid = dialog.grdRecords;
  const QModelIndex citta = grid->model()->index(1, dialog.column("colCitta"));
  grid->setCurrentIndex(citta);
  grid->edit(citta);
  QWidget *editor = grid->indexWidget(grid->currentIndex());
  ASSERT_NE(editor, nullptr);
  // Ctrl+A selects the cell's current text so the typing replaces "Milano" instead of adding to
  // it.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  drive::type(editor, " Pavia & <PV> ");
  // The export must take the typed value even though the editor is still open.
  drive::click(dialog.cmdEsporta);  // the cell is still being edited

  QByteArray expected = Golden("DueSchede.xls");
  // Worked case: typed " Pavia & <PV> " is exported as "Pavia &amp; &lt;PV&gt;", with the outer
  // blanks trimmed and the markup characters escaped; every other byte matches the golden file.
  expected.replace("Milano", "Pavia &amp; &lt;PV&gt;");
  EXPECT_EQ(FileBytes(xls()), expected);
  EXPECT_EQ(FileBytes(programFile(kArchivioProve)), archive);

  // A new dialog reads the archive again, so the edit lives only in the first grid and in the
  // exported file.
  ExportDialog again(EsportaProve());
  drive::activate(&again);
  EXPECT_EQ(cell(again, 1, "colCitta"), "Milano") << "the grid shows the archive again";
}

TEST_F(ExportTest, HintsAndHelp) {
  ExportDialog dialog(EsportaProve());
  drive::activate(&dialog);
  // Hovering runs in this order, so each empty hint after a non-empty one shows that the panel is
  // cleared rather than left showing the previous text.
  const std::vector<std::pair<QWidget *, QString>> hints = {
      {dialog.cmdEsporta, "Esporta l'archivio in formato Microsoft Excel."},
      {dialog.grdRecords->viewport(), ""},
      {dialog.cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
      {dialog.shpSfondo, ""},
      {dialog.cmdEsci, "Esci da questo ambiente di lavoro."},
  };
  for (const auto &[control, hint] : hints) {
    drive::hover(control);
    EXPECT_EQ(dialog.panInfo->text(), hint) << control->objectName().toStdString();
  }

  QString title, text;
  // The script is registered before the click that opens TfrmGuida, and it copies the title and
  // text while the guide is still shown.
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    title = guida.lblTitolo->text();
    text = guida.txtGuida->toPlainText();
  });
  drive::click(dialog.cmdGuida);
  EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmGuida"});
  EXPECT_EQ(title, "Esportazione archivio prove in Microsoft Excel.");
  // The configured "\r\n\r\n" comes back from the guide's plain text as "\n\n".
  EXPECT_EQ(text, "Il pulsante Esporta scrive tutte le schede.\n\nSi apre con qualsiasi programma.");

  // Esci hides the dialog.
  drive::click(dialog.cmdEsci);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
