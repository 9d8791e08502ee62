// The tyre deposit export: the grid in storage order, the file byte for byte, an empty
// archive, edited cells and the help page.
#include "TyresFixtures.h"
#include "dialogs/InfoDialogs.h"
#include "schedule/GuidaScadenzario.h"
#include "support/TestPaths.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/TfrmExpPneumatici.h"

namespace {

// Fixture over DepositoTest for the deposit export dialog: Golden reads an expected sheet from the
// golden folder of the source tree, and file() is where the export should land.
class EsportaPneumaticiTest : public DepositoTest {
protected:
  static QByteArray Golden(const char *name) {
    return FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/tyres/golden/") + name);
  }
  QString file() const { return programFile("Pneumatici_in_Deposito.xls"); }
};

// Two cards: one without a brand and with "&" in the owner, one mounted with "<" in a note.
TEST_F(EsportaPneumaticiTest, TheArchiveIsExportedByteForByte) {
  // Cards are stored in this order and the grid keeps it. The first card has no Marca, so column
  // 1, which joins brand and model with a blank, reads " Cinturato P7"; the second reads "Michelin
  // Alpin 6".
  schede({
      {{P::Modello, "Cinturato P7"},    {P::Stagionalita, "Pneumatici invernali"}, {P::Consumo, "B"},
       {P::Aderenza, "A"},              {P::Rumore, "71"},                          {P::Onde, "2"},
       {P::Posizione, "Anteriore SX"},  {P::Misure, "205/55 R16"},                  {P::Battistrada, "7"},
       {P::Cerchio, "Lega"},            {P::Ubicazione, "Scaffale 3"},              {P::DOT, "2319"},
       {P::Sezione, "205"},             {P::Serie, "55"},                           {P::Carico, "91"},
       {P::Velocita, "V"},              {P::DataSca, "15/10/2025"},                 {P::Preavviso, "7"},
       {P::TipoInt, "Cambio stagionale"}, {P::TipoVeicolo, "Autovettura"},          {P::MarcaVeicolo, "Fiat Tipo"},
       {P::Telaio, "ZFA123"},           {P::Targa, "AB123CD"},                      {P::Proprietario, "Rossi & Figli"},
       {P::CodFisc, "RSSMRA70A01H501X"}, {P::Recapito, "333 1234567"},              {P::Effettuata, "No"},
       {P::Deposito, "Deposito"},       {P::File01, "foto.jpg"}},
      {{P::Marca, "Michelin"}, {P::Modello, "Alpin 6"}, {P::DataSca, "01/11/2025"}, {P::TipoInt, "Convergenza"},
       {P::MarcaVeicolo, "Opel Corsa"}, {P::Targa, "XY987ZW"}, {P::Proprietario, "Bianchi"}, {P::Note, "<nota>"},
       {P::Deposito, "Montato"}},
  });
  // The dialog works over the editor f, and activation is what fills grdRecords from the archive,
  // so every grid check below needs it first.
  TfrmExpPneumatici dialog(&f);
  drive::activate(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Esporta pneumatici in deposito in Microsoft Excel");
  // There are 26 columns: column 0 numbers the rows from 1, and columns 1 to 25 hold the card
  // values, ending with the state.
  ASSERT_EQ(dialog.grdRecords->rowCount(), 2);
  ASSERT_EQ(dialog.grdRecords->columnCount(), 26);
  EXPECT_EQ(dialog.grdRecords->text(0, 0), "1");
  EXPECT_EQ(dialog.grdRecords->text(0, 1), " Cinturato P7");  // the blank before the model stays here
  EXPECT_EQ(dialog.grdRecords->text(1, 1), "Michelin Alpin 6");
  EXPECT_EQ(dialog.grdRecords->headerText(25), "Stato attuale");
  EXPECT_EQ(dialog.grdRecords->columnWidth(1), 250);
  // Only the columns 4, 6, 16 and 18 to 25 can be edited.
  for (int column = 1; column <= 25; ++column) {
    const bool editable = dialog.grdRecords->flags(0, column) & Qt::ItemIsEditable;
    EXPECT_EQ(editable, column == 4 || column == 6 || column == 16 || column >= 18) << column;
  }

  // The golden file fixes the whole output, so the "&" of the owner and the "<" of the note must
  // come out exactly as they are written there.
  drive::click(dialog.cmdEsporta);
  EXPECT_EQ(FileBytes(file()), Golden("Pneumatici_in_Deposito.xls"));
  // After a successful export the sheet is handed to the shell exactly once, as a local file URL.
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(file())});

  // A cell typed over is exported; the archive keeps its value.
  dialog.grdRecords->model()->setData(dialog.grdRecords->model()->index(1, 21), "NUOVA");
  // Row 1, column 21 is editable because it is 18 or later. The typed value reaches the file,
  // while the plate read back from card 2 shows that the archive was not written.
  drive::click(dialog.cmdEsporta);
  EXPECT_TRUE(FileBytes(file()).contains("<td style=\"text-align: left;\">NUOVA</td>"));
  EXPECT_EQ(scheda(2).LeggiCampo(P::Targa), "XY987ZW");
}

// With no cards the grid still shows 10 rows, yet the file matches the header-only golden sheet,
// so those blank rows are not exported.
TEST_F(EsportaPneumaticiTest, AnEmptyArchiveExportsTheHeaderOnly) {
  TfrmExpPneumatici dialog(&f);
  drive::activate(&dialog);
  EXPECT_EQ(dialog.grdRecords->rowCount(), 10);
  drive::click(dialog.cmdEsporta);
  EXPECT_EQ(FileBytes(file()), Golden("PneumaticiVuoto.xls"));
}

TEST_F(EsportaPneumaticiTest, HelpHasThreeParagraphs) {
  QString titolo, testo;
  // Scripts are queued before the click that opens their dialogs. Clicking f.cmdEsporta opens the
  // export dialog; its script clicks Guida, which opens TfrmGuida and lets the first script read
  // it.
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  modal.script<TfrmExpPneumatici>([](TfrmExpPneumatici &dialog) { drive::click(dialog.cmdGuida); });
  drive::click(f.cmdEsporta);
  EXPECT_EQ(titolo, "Esportazione pneumatici in deposito in Microsoft Excel.");
  // Paragraphs are split on a blank CRLF line. Only the first belongs to the tyre export; the
  // other two equal those of the schedule export help.
  const QStringList paragrafi = GuidaPneumatici::Esporta().split("\r\n\r\n");
  ASSERT_EQ(paragrafi.size(), 3);
  EXPECT_EQ(paragrafi[0], QString::fromUtf8(
                              "Il pulsante Esporta archivio consente di esportare l'archivio degli pneumatici in "
                              "deposito in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con "
                              "qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con Open "
                              "Office, Libre Office o Microsoft Office)."));
  EXPECT_EQ(paragrafi.mid(1), GuidaScadenzario::Esporta().split("\r\n\r\n").mid(1));
  // The guide shows the same text with every CRLF turned into LF.
  EXPECT_EQ(testo, QString(GuidaPneumatici::Esporta()).replace("\r\n", "\n"));
}

}  // namespace
