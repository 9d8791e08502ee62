// The spreadsheet export of each registry, opened from its editor: the grid of the
// archive and the file it writes, byte for byte.
#include <QHeaderView>

#include "RegistryFixtures.h"
#include "common/SafeFile.h"
#include "dialogs/InfoDialogs.h"
#include "registries/RegistryExports.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "support/AppTest.h"
#include "support/TestPaths.h"
#include "support/TestiEsportazione.h"

namespace {

using C = ClienteFields;
using F = FornitoreFields;
using A = AutomezzoFields;

QByteArray Golden(const QString &name) {
  // The expected files live in the golden folder of the source tree, read from there at run time.
  return FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/registries/golden/") + name);
}

class RegistryExportTest : public AppTest {
protected:
  // Opens the export from the editor, exports, and hands back what the grid showed.
  template <class Dialog>
  QStringList exportFrom(RegistryEditor &editor) {
    QStringList seen;
    modal.script<Dialog>([&](Dialog &dialog) {
      EXPECT_EQ(dialog.parentWidget(), &editor);
      const ExportGrid *grid = dialog.grdRecords;
      for (int column = 0; column < grid->columnCount(); ++column)
        seen << grid->headerText(column) + "=" + grid->text(0, column);
      drive::click(dialog.cmdEsporta);
      dialog.close();
    });
    drive::activate(&editor);
    drive::click(editor.cmdEsporta);
    // Only the export dialog is shown as a modal window during the run; the messages it shows are
    // checked separately.
    EXPECT_EQ(modal.shownClasses, std::vector<QString>{Dialog::staticMetaObject.className()});
    return seen;
  }
};

TEST_F(RegistryExportTest, CustomersExportTheirTwentyFiveColumns) {
  // Two cards: row 0 of the grid shows the first, and the second, with only a few fields, the note
  // with angle brackets and a non-ASCII sign are checked only through the byte comparison with the
  // golden file.
  AccodaSchede<TCliente>(ArchivioClienti,
                         {{{C::Cognome, "Rossi"},
                           {C::Nome, "Mario"},
                           {C::Ditta, "Rossi & Figli"},
                           {C::Sesso, "M"},
                           {C::ComuneRes, "Roma"},
                           {C::ProvRes, "RM"},
                           {C::CapRes, "00100"},
                           {C::DataNasc, "01/02/1970"},
                           {C::ScadeCarta, "12/27"},
                           {C::Telaio, "ZFA123"},
                           {C::Immatricolazione, "2015"},
                           {C::Note, QString::fromUtf8("paga <sempre> in contanti, 5 €")},
                           {C::CodiceDest, "0000000"},
                           {C::Ricontatta, SiNo(true)},
                           {C::File01, "foto.jpg"}},
                          {{C::Cognome, "Bianchi"}, {C::Pec, "bianchi@pec.it"}, {C::Targa, "AB123CD"}}});
  const QStringList grid = exportFrom<TfrmExpClienti>(*forms().frmClienti);
  // Twenty-five data columns plus the "N." column make 26 entries.
  ASSERT_EQ(grid.size(), 26);
  EXPECT_EQ(grid[0], "N.=1");
  // Surname and name share one column, joined by a space; town and province likewise at index 6.
  EXPECT_EQ(grid[1], "Cognome e nome cliente=Rossi Mario");
  EXPECT_EQ(grid[6], "Comune di residenza=Roma RM");
  EXPECT_EQ(grid[19], "Telaio=ZFA123");
  EXPECT_EQ(grid[20], "Data immatricolazione=2015") << "the grid's own header";
  EXPECT_EQ(FileBytes(programFile("Clienti.xls")), Golden("Clienti.xls"));
  // After writing, the sheet is opened once through the shell as a local file URL.
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(programFile("Clienti.xls"))});
}

TEST_F(RegistryExportTest, SuppliersExportTheirTwentyTwoColumns) {
  AccodaSchede<TFornitore>(ArchivioFornitori, {{{F::Ditta, "Ricambi Srl"},
                                                {F::Titolare, "Verdi"},
                                                {F::ComuneRes, "Torino"},
                                                {F::ProvRes, "TO"},
                                                {F::CapRes, "10100"},
                                                {F::Pagamento, "30 gg"},
                                                {F::Fax, "011 555"},
                                                {F::ScadeCarta, "01/30"},
                                                {F::Articoli, "filtri \"Bosch\""},
                                                {F::Note, QString::fromUtf8("città")},
                                                {F::Ricontatta, SiNo(true)}}});
  const QStringList grid = exportFrom<TfrmExpFornitori>(*forms().frmFornitori);
  // Twenty-two data columns plus "N." make 23 entries.
  ASSERT_EQ(grid.size(), 23);
  EXPECT_EQ(grid[5], QString::fromUtf8("Città=Torino TO"));
  EXPECT_EQ(FileBytes(programFile("Fornitori.xls")), Golden("Fornitori.xls"));
}

TEST_F(RegistryExportTest, VehiclesExportTheirTwentyFiveColumns) {
  AccodaSchede<TAutomezzo>(ArchivioFlotta, {{{A::Veicolo, "Autovettura"},
                                             {A::Marca, "Fiat"},
                                             {A::Modello, "Panda"},
                                             {A::Targa, "AB123CD"},
                                             {A::DataAcq, "01/01/2020"},
                                             {A::PrezzoAcq, "9000"},
                                             {A::Peso, "1,2"},
                                             {A::Litro, "18"},
                                             {A::Ambientale, "Euro 6"},
                                             {A::Conducente, "Rossi Mario"},
                                             {A::Disponibile, SiNo(true)}},
                                            {{A::Veicolo, "Scooter"}, {A::Marca, "Piaggio"}}});
  const QStringList grid = exportFrom<TfrmExpFlotta>(*forms().frmFlotta);
  ASSERT_EQ(grid.size(), 26);
  EXPECT_EQ(grid[2], "Marca e modello=Fiat Panda");
  EXPECT_EQ(grid[11], "Acquisto=Data: 01/01/2020  Prezzo: 9000");
  const QByteArray written = FileBytes(programFile("Flotta_Automezzi.xls"));
  EXPECT_EQ(written, Golden("Flotta_Automezzi.xls"));
  // The second vehicle has no purchase data, so its cell is "Data: " + "" + "  Prezzo: " + "", and
  // trimming drops only the final space, leaving "Data:   Prezzo:".
  EXPECT_TRUE(written.contains("<td style=\"text-align: left;\">Data:   Prezzo:</td>"))
      << "an empty purchase leaves the trimmed separators";
}

TEST_F(RegistryExportTest, ReadOnlySpreadsheetIsAFailureAndStaysAsItWas) {
  AccodaSchede<TCliente>(ArchivioClienti, {{{C::Cognome, "Rossi"}}});
  // An older sheet already exists and is then made read-only, so the export has to write over it.
  ASSERT_TRUE(WriteFileAtomically(programFile("Clienti.xls"), "il vecchio file"));
  const ReadOnlyFile sheet(programFile("Clienti.xls"));
  exportFrom<TfrmExpClienti>(*forms().frmClienti);
  // The question comes first, then the failure message; no success message is shown.
  ASSERT_EQ(messages.shown.size(), 2u) << "the question, then the failure; no success";
  EXPECT_EQ(messages.shown[1].kind, MessageKind::Plain);
  EXPECT_EQ(messages.shown[1].text, kErroreEsporta);
  EXPECT_TRUE(sheet.unchanged());
  // A failed export opens nothing in the shell.
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(RegistryExportTest, EachExportHasItsCaptionAndItsHelp) {
  const struct {
    ExportDialog *dialog;
    QString caption, title;
    const char *archive;
  } exports[] = {
      {new TfrmExpClienti, " Esporta archivio clienti in Microsoft Excel",
       "Esportazione archivio clienti in Microsoft Excel.", "clienti"},
      {new TfrmExpFornitori, " Esporta archivio fornitori in Microsoft Excel",
       "Esportazione archivio fornitori in Microsoft Excel.", "fornitori"},
      {new TfrmExpFlotta, " Esporta archivio parco automezzi in Microsoft Excel",
       "Esportazione archivio parco automezzi in Microsoft Excel.", "parco automezzi"},
  };
  for (const auto &entry : exports) {
    // Each dialog is built with new in the table and taken over here, so it is deleted at the end
    // of its own pass.
    std::unique_ptr<ExportDialog> dialog(entry.dialog);
    SCOPED_TRACE(entry.caption.toStdString());
    EXPECT_EQ(dialog->windowTitle(), entry.caption);
    QString title, text;
    modal.script<TfrmGuida>([&](TfrmGuida &guida) {
      title = guida.lblTitolo->text();
      text = guida.txtGuida->toPlainText();
    });
    drive::activate(dialog.get());
    drive::click(dialog->cmdGuida);
    EXPECT_EQ(title, entry.title);
    const QStringList paragraphs = text.split("\n\n");
    // Every export help has three paragraphs, and the first names its archive.
    EXPECT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[0].contains(entry.archive));
    dialog->close();
  }
}

}  // namespace
