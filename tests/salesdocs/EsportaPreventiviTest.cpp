// The sales quote export: the grid from the editor's button, the file byte for byte, an
// edited cell, an empty archive, the two questions, a file that cannot be written and the
// help page.
#include "common/SafeFile.h"
#include "dialogs/InfoDialogs.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/PreventiviFixture.h"
#include "salesdocs/TfrmExpPreventivi.h"
#include "support/TestPaths.h"
#include "support/TestiEsportazione.h"

namespace {
using namespace preventivi;

// Checks the sales quote export from the editor's button. dueSchede stores one full and one nearly
// empty quote, esporta registers the dialog script before clicking the button so the script runs
// inside the modal, and the written file is compared with golden copies read by Golden. The
// question asked before exporting and the one asked before opening are answered from a queue, and
// the messages shown are recorded in order, so one table can cover a declined export, a declined
// opening and a file that cannot be written.
QByteArray Golden(const char *name) {
  return FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/salesdocs/golden/") + name);
}

class EsportaPreventiviTest : public PreventiviFixture {
protected:
  // The editor is opened after the fixture's setup so that every test starts from it.
  void SetUp() override {
    PreventiviFixture::SetUp();
    apri();
  }
  QString file() const { return programFile("Preventivi.xls"); }
  // Two quotes: one with every exported field ("&", "<" and "€" among them), one nearly empty.
  void dueSchede() {
    Accoda(ArchivioPreventivi,
           std::vector<TDocumentoVendita>{
               Scheda<TDocumentoVendita>(
                   {{D::Numero, "12"},          {D::Data, "04/05/2026"},        {D::Cognome, " Rossi & Figli "},
                    {D::Nome, "Mario"},         {D::Ditta, "Rossi & Figli Srl"}, {D::Recapito, "333 1234567"},
                    {D::IndirizzoRes, "Via Roma 1"}, {D::ProvRes, "RM"},         {D::ComuneRes, "Roma"},
                    {D::CodFisc, "RSSMRA70A01H501X"}, {D::Oggetto, "Quattro pneumatici <invernali>"},
                    {D::Note, "Prezzo 320 \xE2\x82\xAC"}, {D::Termine, "10 giorni"}, {D::Luogo, "Officina"},
                    {D::Pagamento, "Contanti"}, {D::Prezzo, "320,00"},          {D::Acconto, "100,00"},
                    {D::Saldo, "220,00"},       {D::Vettore, "Nessuno"},        {D::Garanzie, "2 anni"},
                    {D::Esclusi, "Smaltimento"}, {D::Trasporto, "No"},          {D::Assistenza, "S\xC3\xAC"},
                    {D::Orari, "8-18"},         {D::Montaggio, "Incluso"},      {D::Persona, "Luca"},
                    {D::Scadenza, "30/06/2026"}, {D::Interno, "non esportato"}}),
               Scheda<TDocumentoVendita>(
                   {{D::Numero, "13"}, {D::Cognome, "Bianchi"}, {D::ComuneRes, "Milano"}, {D::Note, "a < b"}}),
           });
  }
  // The export dialog from the editor's button; `play` plays the person.
  void esporta(const std::function<void(TfrmExpPreventivi &)> &play) {
    // The script must be registered before the click, because the click blocks inside the modal
    // dialog.
    modal.script<TfrmExpPreventivi>([&](TfrmExpPreventivi &d) {
      drive::activate(&d);
      play(d);
    });
    drive::click(f.cmdEsporta);
  }
};

TEST_F(EsportaPreventiviTest, TheArchiveIsExportedByteForByte) {
  dueSchede();
  esporta([&](TfrmExpPreventivi &d) {
    EXPECT_EQ(d.windowTitle(), " Esporta archivio preventivi di vendita in Microsoft Excel");
    ASSERT_EQ(d.grdRecords->rowCount(), 2);
    ASSERT_EQ(d.grdRecords->columnCount(), 26);
    EXPECT_EQ(d.grdRecords->text(1, 0), "2");
    // The customer column joins the trimmed surname and the first name, and the town column joins
    // town and province: "Roma RM".
    EXPECT_EQ(d.grdRecords->text(0, d.column("colCliente")), "Rossi & Figli Mario");
    EXPECT_EQ(d.grdRecords->text(0, d.column("colComuneRes")), "Roma RM");
    EXPECT_EQ(d.grdRecords->headerText(d.column("colOrari")), "Orari di apertura");
    for (int column = 1; column <= 25; ++column) {
      const bool editable = d.grdRecords->flags(0, column) & Qt::ItemIsEditable;
      // Only these nine columns accept edits.
      const bool atteso = QList<int>{7, 10, 15, 17, 18, 19, 21, 23, 25}.contains(column);
      EXPECT_EQ(editable, atteso) << column;
    }
    drive::click(d.cmdEsporta);
    // The file from the first click must equal the golden copy.
    EXPECT_EQ(FileBytes(file()), Golden("Preventivi.xls"));

    // A note typed over is exported; the archive keeps its own.
    d.grdRecords->model()->setData(d.grdRecords->model()->index(1, d.column("colNote")), "richiamare");
    drive::click(d.cmdEsporta);
    EXPECT_TRUE(FileBytes(file()).contains("<td style=\"text-align: left;\">richiamare</td>"));
  });
  // Each export asks two questions in turn, export and then open, so two exports give four
  // messages.
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kDomandaEsporta, kDomandaApri, kDomandaEsporta, kDomandaApri}));
  EXPECT_EQ(shell.opened.size(), 2u);
  EXPECT_EQ(LeggiScheda<TDocumentoVendita>(archivio(), 2).LeggiCampo(D::Note), "a < b");
}

TEST_F(EsportaPreventiviTest, AnEmptyArchiveExportsTheHeadingRowOnly) {
  esporta([&](TfrmExpPreventivi &d) { drive::click(d.cmdEsporta); });
  EXPECT_EQ(FileBytes(file()), Golden("PreventiviVuoto.xls"));
}

// No to the first question writes nothing; No to the second opens nothing; a file that
// cannot be written gives the failure and never the success question.
TEST_F(EsportaPreventiviTest, TheQuestionsAndAFileThatCannotBeWritten) {
  dueSchede();
  const struct {
    const char *caso;
    std::vector<MessageAnswer> risposte;
    bool bloccato;
    std::vector<QString> messaggi;
    bool scritto, aperto;
  } casi[] = {
      {"no to export", {MessageAnswer::No}, false, {kDomandaEsporta}, false, false},
      {"no to open", {MessageAnswer::Yes, MessageAnswer::No}, false, {kDomandaEsporta, kDomandaApri}, true, false},
      {"locked file", {MessageAnswer::Yes}, true, {kDomandaEsporta, kErroreEsporta}, false, false},
  };
  // Each case removes the file and clears messages and opened files, so the results belong to that
  // case only.
  for (const auto &c : casi) {
    SCOPED_TRACE(c.caso);
    QFile::remove(file());
    messages.shown.clear();
    shell.opened.clear();
    // Answers are queued in the order the questions will be asked.
    for (MessageAnswer risposta : c.risposte) messages.answerNext(risposta);
    esporta([&](TfrmExpPreventivi &d) {
      if (c.bloccato) {
        // The file is created and then made read-only, and unchanged() confirms the failed export
        // left its bytes as they were.
        WriteFileAtomically(file(), "aperto in Excel");
        ReadOnlyFile bloccato(file());
        drive::click(d.cmdEsporta);
        EXPECT_TRUE(bloccato.unchanged());
      } else {
        drive::click(d.cmdEsporta);
      }
    });
    EXPECT_EQ(shownTexts(), c.messaggi);
    // Counts as written only when the file exists and equals the golden copy.
    EXPECT_EQ(QFile::exists(file()) && FileBytes(file()) == Golden("Preventivi.xls"), c.scritto);
    EXPECT_EQ(shell.opened.empty(), !c.aperto);
  }
}

TEST_F(EsportaPreventiviTest, HelpHasItsTitleAndThreeParagraphs) {
  QString titolo, testo;
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  esporta([](TfrmExpPreventivi &d) { drive::click(d.cmdGuida); });
  EXPECT_EQ(titolo, "Esportazione archivio preventivi in Microsoft Excel.");
  // Paragraphs are separated by a blank line.
  const QStringList paragrafi = testo.split("\n\n");
  ASSERT_EQ(paragrafi.size(), 3);
  EXPECT_TRUE(paragrafi[0].startsWith("Il pulsante Esporta archivio consente di esportare i dati di tutti i "
                                      "preventivi"));
  EXPECT_TRUE(paragrafi[1].contains("crea in tempo reale un file in formato XLS"));
  EXPECT_EQ(paragrafi[2], QString::fromUtf8("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                                            "assegnandogli un nome qualsiasi."));
}

}  // namespace
