// The 30-line quotes' export: the grid with its own headings, the file byte for byte
// (written independently from the file's description: headings and widths, escaped cells,
// right-aligned totals), the help page.
#include "dialogs/InfoDialogs.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/PreventiviBreviFixture.h"
#include "salesdocs/TfrmExpPreventivi_PB.h"
#include "support/TestPaths.h"

namespace {

// Checks the export of the 30-line quotes: the grid's own headings and editable columns, the
// written file against a golden copy byte for byte, the opening of the file, and the help page.
// The constructor opens the editor, and the tests drive the export dialog either through the
// editor's button with a script or by building it directly.
class EsportaPreventiviBreviTest : public PreventiviBreviTest {
protected:
  EsportaPreventiviBreviTest() { apri(); }
  QString file() const { return programFile("Preventivi_30_Voci.xls"); }
};

TEST_F(EsportaPreventiviBreviTest, TheArchiveIsExportedByteForByte) {
  // The same data as the 30-line transport export, under the quote names; Targa takes the
  // transport document's Vettore place.
  schede({{{P::NumFatt, "12"},
              {P::Data, "04/05/2026"},
              {P::Ditta, "Officina Rossi"},
              {P::CittaDitta, QString::fromUtf8("Forlì")},
              {P::IvaDitta, "01234567890"},
              {P::Cliente, "Bianchi Anna"},
              {P::CapCliente, "47121"},
              {P::ProvCliente, "FC"},
              {P::Riferimenti, "Ordine 5"},
              {P::Banca, "Banca d'Italia"},
              {P::Targa, "non esportata"},
              {P::TotImponibile, "100,00"},
              {P::PercIva, "22"},
              {P::TotImposta, "22,00"},
              {P::TotIva, "122,00"},
              {P::TotEsente, "0,00"},
              {P::TotFattura, "122,00"},
              {P::Note, "gomme < 3 & \"invernali\""},
              {P::Saldata, QString::fromUtf8("Sì")}},
             {{P::NumFatt, " 13 "}, {P::Saldata, "No"}}});
  QString titolo;
  modal.script<TfrmExpPreventivi_PB>([&](TfrmExpPreventivi_PB &dialog) {
    titolo = dialog.windowTitle();
    ASSERT_EQ(dialog.grdRecords->rowCount(), 2);
    ASSERT_EQ(dialog.grdRecords->columnCount(), 26);
    // The quote headings differ from the transport ones: "TOTALE PREVENTIVO" and "In sospeso"
    // stand where the transport export has "TOTALE NDC" and "Consegnato".
    EXPECT_EQ(dialog.grdRecords->headerText(1), "Preventivo n.");
    EXPECT_EQ(dialog.grdRecords->headerText(7), "Cognome e nome o ragione sociale Cliente");
    EXPECT_EQ(dialog.grdRecords->headerText(23), "TOTALE PREVENTIVO");
    EXPECT_EQ(dialog.grdRecords->headerText(25), "In sospeso");
    // As in the transport export, only columns 20 to 25 accept edits.
    for (int column = 1; column <= 25; ++column) {
      const bool editable = dialog.grdRecords->flags(0, column) & Qt::ItemIsEditable;
      EXPECT_EQ(editable, column >= 20) << column;
    }
    drive::click(dialog.cmdEsporta);
  });
  drive::click(f.cmdEsporta);
  EXPECT_EQ(titolo, " Esporta archivio preventivi in Microsoft Excel");
  EXPECT_EQ(FileBytes(file()),
            FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/salesdocs/golden/Preventivi_30_Voci.xls")));
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(file())});
}

TEST_F(EsportaPreventiviBreviTest, HelpIsTheExportPageOfASolarYear) {
  QString titolo, testo;
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  TfrmExpPreventivi_PB dialog(&f);
  drive::activate(&dialog);
  drive::click(dialog.cmdGuida);
  EXPECT_EQ(titolo, "Esportazione archivio preventivi in Microsoft Excel.");
  // Line ends are turned from "\r\n" into "\n" to match the plain text the help widget returns.
  EXPECT_EQ(testo, GuidaPreventivi::EsportaPreventiviBrevi().replace("\r\n", "\n"));
  EXPECT_TRUE(testo.startsWith(QString::fromUtf8(
      "Il pulsante Esporta archivio consente di esportare tutti i preventivi emessi in un anno solare in un foglio")));
}

}  // namespace
