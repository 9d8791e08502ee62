// The tyre quote export: the grid in storage order, the file byte for byte (escaped cells,
// right-aligned amounts under left titles), an empty archive and a locked file.
#include "RicevutePneFixture.h"
#include "common/SafeFile.h"
#include "dialogs/InfoDialogs.h"
#include "support/TestPaths.h"
#include "support/TestiEsportazione.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/TfrmExpRicevutePne.h"

namespace {

// Fixture over RicevutePneTest for the quote export: Golden and file() point at the expected sheet
// in the source tree and at the exported one.
class EsportaRicevutePneTest : public RicevutePneTest {
protected:
  static QByteArray Golden(const char *name) {
    return FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/tyres/golden/") + name);
  }
  QString file() const { return programFile("Preventivi_Pneumatici.xls"); }
};

TEST_F(EsportaRicevutePneTest, TheArchiveIsExportedByteForByte) {
  // The first quote fills the header fields plus one line description, which the data itself marks
  // as not exported. The second quote has only a padded number and the paid flag.
  preventivi({{{Q::NumFatt, "12"},
               {Q::Data, "04/05/2026"},
               {Q::Ditta, "Gomme Service"},
               {Q::CittaDitta, QString::fromUtf8("Forlì")},
               {Q::IvaDitta, "01234567890"},
               {Q::Cliente, "Bianchi Anna"},
               {Q::CapCliente, "47121"},
               {Q::ProvCliente, "FC"},
               {Q::Riferimenti, "Ordine 5"},
               {Q::Banca, "Banca d'Italia"},
               {Q::CampoLinea(Q::Desc, 1), "non esportata"},
               {Q::TotImponibile, "100,00"},
               {Q::PercIva, "22"},
               {Q::TotImposta, "22,00"},
               {Q::TotIva, "122,00"},
               {Q::TotEsente, "0,00"},
               {Q::TotFattura, "122,00"},
               {Q::Note, "battistrada < 3 mm & cerchi"},
               {Q::Saldata, QString::fromUtf8("Sì")}},
              {{Q::NumFatt, " 13 "}, {Q::Saldata, "No"}}});
  TfrmExpRicevutePne dialog(&f);
  drive::activate(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Esporta archivio preventivi per pneumatici in Microsoft Excel");
  ASSERT_EQ(dialog.grdRecords->rowCount(), 2);
  ASSERT_EQ(dialog.grdRecords->columnCount(), 26);
  EXPECT_EQ(dialog.grdRecords->text(1, 0), "2");
  // Row 1 shows "13" for the stored " 13 ", so the grid trims the number.
  EXPECT_EQ(dialog.grdRecords->text(1, 1), "13");
  EXPECT_EQ(dialog.grdRecords->headerText(23), "TOTALE PREVENTIVO");
  EXPECT_EQ(dialog.grdRecords->columnWidth(9), 100);
  // Only the columns from "Totale imposta" to "In sospeso" can be edited.
  for (int column = 1; column <= 25; ++column) {
    const bool editable = dialog.grdRecords->flags(0, column) & Qt::ItemIsEditable;
    // Editable means column 20 or later, the range from the tax total to the pending flag.
    EXPECT_EQ(editable, column >= 20) << column;
  }

  drive::click(dialog.cmdEsporta);
  // The golden file fixes the escaped "<" and "&" of the note, the accented city and the right
  // alignment of amounts under left-aligned titles.
  EXPECT_EQ(FileBytes(file()), Golden("Preventivi_Pneumatici.xls"));
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(file())});
}

// With no quotes the export still writes the bold header row. It starts at the quote number and
// closes right after "In sospeso", so no data row follows.
TEST_F(EsportaRicevutePneTest, AnEmptyArchiveExportsTheHeaderOnly) {
  TfrmExpRicevutePne dialog(&f);
  drive::activate(&dialog);
  drive::click(dialog.cmdEsporta);
  const QByteArray bytes = FileBytes(file());
  EXPECT_TRUE(bytes.contains("<table x:str><tr><td style=\"text-align: left; font-weight: bold;\" width=180>"
                             "Preventivo n.</td>"));
  EXPECT_TRUE(bytes.endsWith("In sospeso</td></tr></table></body></html>"));
}

TEST_F(EsportaRicevutePneTest, ALockedFileIsAFailureAndStaysAsItWas) {
  preventivi({{{Q::NumFatt, "1"}}});
  // The old content is written first and ReadOnlyFile keeps the sheet unwritable, so the export
  // has to fail without replacing it.
  ASSERT_TRUE(WriteFileAtomically(file(), "il vecchio file"));
  const ReadOnlyFile sheet(file());
  TfrmExpRicevutePne dialog(&f);
  drive::activate(&dialog);
  drive::click(dialog.cmdEsporta);
  // Exactly two boxes appear: the question asked before writing, then kErroreEsporta. Nothing is
  // passed to the shell.
  ASSERT_EQ(messages.shown.size(), 2u) << "the question, then the failure; no success";
  EXPECT_EQ(messages.shown[1].text, kErroreEsporta);
  EXPECT_TRUE(sheet.unchanged());
  EXPECT_TRUE(shell.opened.empty());
}

// Guida is clicked on a dialog built directly, so only the guide script is queued. The shown text
// uses LF, hence the split on a blank LF line.
TEST_F(EsportaRicevutePneTest, HelpPageIsTheExportsOwn) {
  QString titolo, testo;
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  TfrmExpRicevutePne dialog(&f);
  drive::activate(&dialog);
  drive::click(dialog.cmdGuida);
  EXPECT_EQ(titolo, "Esportazione archivio preventivi per pneumatici in Microsoft Excel.");
  const QStringList paragrafi = testo.split("\n\n");
  ASSERT_EQ(paragrafi.size(), 3);
  EXPECT_TRUE(paragrafi[0].startsWith("Il pulsante Esporta archivio consente di esportare tutti i preventivi"));
  EXPECT_EQ(paragrafi[2], QString::fromUtf8("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                                            "assegnandogli un nome qualsiasi."));
}

}  // namespace
