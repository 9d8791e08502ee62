// The spreadsheet export of the article archive, opened from the warehouse editor.
#include <QHeaderView>

#include "app/Forms.h"
#include "common/ArticoloRecord.h"
#include "registries/RegistryFixtures.h"
#include "support/AppTest.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmMagazzino.h"

namespace {

using A = ArticoloFields;

class EsportaMagazzinoTest : public AppTest {};

TEST_F(EsportaMagazzinoTest, ExportsTwentyThreeColumnsWithoutThresholdAndAttachments) {
  // The article sets a threshold and an attachment, which the export must leave out, next to
  // fields it keeps.
  AccodaSchede<TArticolo>(ArchivioMagazzino, {{{A::Codice, "FO-1"},
                                               {A::Marca, "Bosch"},
                                               {A::Documento, "Fatt. 12"},
                                               {A::Giacenza, "4"},
                                               {A::Sottoscorta, "2"},
                                               {A::PercIva, "22,00"},
                                               {A::Onde, "2"},
                                               {A::Note, "scaffale B"},
                                               {A::File01, "foto.jpg"}}});
  TfrmMagazzino &editor = *forms().frmMagazzino;
  QStringList headers, cells;
  modal.script<TfrmExpMagazzino>([&](TfrmExpMagazzino &dialog) {
    // The export dialog opens as a child of the warehouse editor.
    EXPECT_EQ(dialog.parentWidget(), &editor);
    const ExportGrid *grid = dialog.grdRecords;
    // Column 0 is skipped; the 23 exported columns are read from column 1 on.
    for (int column = 1; column < grid->columnCount(); ++column) {
      headers << grid->headerText(column);
      cells << grid->text(0, column);
    }
    // Esporta writes the file before the script closes the dialog.
    drive::click(dialog.cmdEsporta);
    dialog.close();
  });
  drive::activate(&editor);
  drive::click(editor.cmdEsporta);
  ASSERT_EQ(headers.size(), 23);
  // The grid's header for this column differs from the header written to the file, checked below.
  EXPECT_EQ(headers[9], "Estremi documento di acquisto");  // the grid's own header
  EXPECT_EQ(cells, (QStringList{"FO-1", "", "Bosch", "", "", "", "", "", "", "Fatt. 12", "", "4", "", "", "",
                                "22,00", "", "", "", "", "", "2", "scaffale B"}));
  // The .xls file in the program folder is an HTML table. No cell anywhere, in the grid or the
  // file, holds the attachment name.
  const QByteArray file = FileBytes(programFile("Magazzino.xls"));
  EXPECT_TRUE(file.contains("<td style=\"text-align: left; font-weight: bold;\" width=350>Estremi documento "
                            "acquisto</td>"));
  EXPECT_TRUE(file.contains("<td style=\"text-align: left;\">scaffale B</td></tr>"));
  EXPECT_FALSE(file.contains("foto.jpg"));
}

}  // namespace
