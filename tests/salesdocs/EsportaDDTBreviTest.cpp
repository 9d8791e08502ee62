// The 30-line transport documents' export: the grid in storage order with its own
// headings, the file byte for byte (its headings and widths, escaped cells, right-aligned
// totals), and the help page.
#include "dialogs/InfoDialogs.h"
#include "salesdocs/DDTBreviFixture.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/TfrmExpDDT_PB.h"
#include "support/TestPaths.h"

namespace {

// Checks the export of the 30-line transport documents: the grid the dialog fills from the
// archive, the file compared byte for byte with a golden copy, the empty-archive case after a
// declined question, and the help page. The fixture constructor opens the editor; each test then
// either scripts the dialog the editor's export button opens, or builds the dialog itself over the
// editor.
class EsportaDDTBreviTest : public DDTBreviTest {
protected:
  EsportaDDTBreviTest() { apri(); }
  // Reads a reference file from the golden folder of the source tree.
  static QByteArray Golden(const char *name) {
    return FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/salesdocs/golden/") + name);
  }
  QString file() const { return programFile("DDT.xls"); }
};

TEST_F(EsportaDDTBreviTest, TheArchiveIsExportedByteForByte) {
  // Two records: the first fills every exported field and includes characters that must be escaped
  // in the file; the second holds only a padded number and "No".
  documenti({{{D::NumFatt, "12"},
              {D::Data, "04/05/2026"},
              {D::Ditta, "Trasporti Rossi"},
              {D::CittaDitta, QString::fromUtf8("Forlì")},
              {D::IvaDitta, "01234567890"},
              {D::Cliente, "Bianchi Anna"},
              {D::CapCliente, "47121"},
              {D::ProvCliente, "FC"},
              {D::Riferimenti, "Ordine 5"},
              {D::Banca, "Banca d'Italia"},
              {D::Vettore, "non esportato"},
              {D::TotImponibile, "100,00"},
              {D::PercIva, "22"},
              {D::TotImposta, "22,00"},
              {D::TotIva, "122,00"},
              {D::TotEsente, "0,00"},
              {D::TotFattura, "122,00"},
              {D::Note, "bancali < 3 & \"fragile\""},
              {D::Saldata, QString::fromUtf8("Sì")}},
             {{D::NumFatt, " 13 "}, {D::Saldata, "No"}}});
  QString titolo;
  modal.script<TfrmExpDDT_PB>([&](TfrmExpDDT_PB &dialog) {
    titolo = dialog.windowTitle();
    ASSERT_EQ(dialog.grdRecords->rowCount(), 2);
    ASSERT_EQ(dialog.grdRecords->columnCount(), 26);
    // Column 0 holds the row number "2"; the padded " 13 " shows trimmed.
    EXPECT_EQ(dialog.grdRecords->text(1, 0), "2");
    EXPECT_EQ(dialog.grdRecords->text(1, 1), "13");
    EXPECT_EQ(dialog.grdRecords->headerText(7), "Cognome e nome o ragione sociale Cliente");
    EXPECT_EQ(dialog.grdRecords->headerText(23), "TOTALE NDC");
    EXPECT_EQ(dialog.grdRecords->headerText(25), "Consegnato");
    EXPECT_EQ(dialog.grdRecords->columnWidth(9), 100);
    for (int column = 1; column <= 25; ++column) {
      const bool editable = dialog.grdRecords->flags(0, column) & Qt::ItemIsEditable;
      // Only columns 20 to 25 can be edited in the grid.
      EXPECT_EQ(editable, column >= 20) << column;
    }
    drive::click(dialog.cmdEsporta);
  });
  drive::click(f.cmdEsporta);
  EXPECT_EQ(titolo, " Esporta archivio Documenti di Trasporto in Microsoft Excel");
  EXPECT_EQ(FileBytes(file()), Golden("DDT_30_voci.xls"));  // the file is DDT.xls, like the 50-line export
  // After writing, the file is handed to the shell exactly once to be opened.
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(file())});
}

TEST_F(EsportaDDTBreviTest, AnEmptyArchiveExportsTheHeaderOnlyAndNoWritesNothing) {
  TfrmExpDDT_PB dialog(&f);
  drive::activate(&dialog);
  // No to the first question leaves no file; the second click has no queued answer and still
  // writes a file that holds only the headings.
  messages.answerNext(MessageAnswer::No);
  drive::click(dialog.cmdEsporta);
  EXPECT_FALSE(QFile::exists(file()));
  drive::click(dialog.cmdEsporta);
  const QByteArray bytes = FileBytes(file());
  EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo DDT</x:Name>"));
  EXPECT_TRUE(bytes.contains("<table x:str><tr><td style=\"text-align: left; font-weight: bold;\" width=160>"
                             "DDT n.</td>"));
  // The file ends right after the last heading, so no data row was written.
  EXPECT_TRUE(bytes.endsWith("Consegnato</td></tr></table></body></html>"));
}

TEST_F(EsportaDDTBreviTest, HelpIsTheExportPage) {
  QString titolo, testo;
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  TfrmExpDDT_PB dialog(&f);
  drive::activate(&dialog);
  drive::click(dialog.cmdGuida);
  EXPECT_EQ(titolo, "Esportazione archivio Documenti di Trasporto in Microsoft Excel.");
  EXPECT_TRUE(testo.startsWith(QString::fromUtf8("Il pulsante Esporta archivio consente di esportare tutti i "
                                                 "Documenti di Trasporto emessi in un anno solare")));
  EXPECT_TRUE(testo.contains("un file in formato XLS contenente"));
}

}  // namespace
