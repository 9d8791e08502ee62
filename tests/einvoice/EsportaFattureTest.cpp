// The export of the invoices of a period: the period's checks, the listing (bounds included,
// archive order, unreadable dates left out and told), and the file byte for byte.
#include "common/Clock.h"
#include "dialogs/InfoDialogs.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/GuidaFattureXML.h"
#include "einvoice/TfrmExpFattureXML.h"
#include "registries/RegistryFixtures.h"
#include "registries/TrovaListeFixtures.h"
#include "support/TestPaths.h"
#include "support/TestiEsportazione.h"

namespace {

using F = FatturaFields;

// Each invoice has the same amounts, 20,00 + 4,40 = 24,40, and one line. Only number, date,
// company, reason and delivery note differ.
TFattura Fattura(const char *numero, const char *data, const char *ditta, const char *causale, const char *ddt = "",
                 const char *dataDDT = "") {
  TFattura r = Scheda<TFattura>({{F::TipoDocumento, "TD01 - Fattura"},
                                 {F::Numero, numero},
                                 {F::Data, data},
                                 {F::Divisa, "EUR - Euro"},
                                 {F::DenominazioneCliente, ditta},
                                 {F::CodiceDest, "0000000"},
                                 {F::IndirizzoCliente, "Via Roma 1"},
                                 {F::ComuneCliente, "Roma"},
                                 {F::CapCliente, "00100"},
                                 {F::ProvCliente, "RM"},
                                 {F::NazioneCliente, "IT - Italia"},
                                 {F::Causale, causale},
                                 {F::NumeroDDT, ddt},
                                 {F::DataDDT, dataDDT},
                                 {F::AllImponibile, "20,00"},
                                 {F::AllImposta, "4,40"},
                                 {F::TotFattura, "24,40"}});
  r.ScriviCampo(F::CampoLinea(F::DescBene, 1), "Olio motore");
  r.ScriviCampo(F::CampoLinea(F::PrezzoTot, 1), "24,40");
  return r;
}

class EsportaFattureTest : public FattureXMLFixture {
protected:
  void SetUp() override {
    FattureXMLFixture::SetUp();
    Clock::setForTests([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 0)); });
    // In archive order: two of January 2024 around one of February and one of 2023.
    Accoda(ArchivioFatture, std::vector<TFattura>{Fattura("00003", "31/01/2024", "Rossi & Figli", "Tagliando <auto>",
                                                          "12", "30/01/2024"),
                                                  Fattura("00001", "01/01/2024", "Bianchi Srl", "Riparazione"),
                                                  Fattura("00004", "01/02/2024", "Neri", "Freni"),
                                                  Fattura("00000", "31/12/2023", "Gialli", "Luci"),
                                                  Fattura("00002", "15/01/2024", "Verdi \"Auto\"", "Gomme")});
    // The dialog is made a child of the invoice form f.
    dialog = std::make_unique<TfrmExpFattureXML>(&f);
    drive::activate(dialog.get());
  }
  // Types the period and asks for the listing.
  void elenca(const QString &inizio, const QString &fine) {
    dialog->txtDataInizio->setText(inizio);
    dialog->txtDataFine->setText(fine);
    // The button that asks for the listing ("Visualizza riepilogo").
    drive::click(dialog->btnAvanti);
  }
  // Finds the column by name and reads every row of it, in order.
  QStringList colonna(const char *name) const {
    QStringList cells;
    const int c = dialog->column(QString::fromLatin1(name));
    for (int row = 0; row < dialog->grdRecords->rowCount(); ++row) cells << dialog->grdRecords->text(row, c);
    return cells;
  }
  QString file() const { return programFile("Riepilogo_Fatture.xls"); }

  std::unique_ptr<TfrmExpFattureXML> dialog;
};

TEST_F(EsportaFattureTest, TheInvoicesOfThePeriodAreListedAndExportedByteForByte) {
  EXPECT_EQ(dialog->windowTitle(), " Esporta archivio fatture in Microsoft Excel");
  EXPECT_EQ(dialog->txtDataInizio->text(), "05/03/2024");  // today in both
  EXPECT_EQ(dialog->txtDataFine->text(), "05/03/2024");
  EXPECT_EQ(QApplication::focusWidget(), dialog->txtDataInizio);
  // Before any listing, the grid shows 10 empty rows.
  EXPECT_EQ(dialog->grdRecords->rowCount(), 10);  // nothing listed before "Visualizza riepilogo"
  EXPECT_EQ(dialog->grdRecords->text(0, 1), "");

  // Includes both 31/01 and 01/01 and keeps archive order. 00004 of February and 00000 of 2023 are
  // left out.
  elenca("01/01/2024", "31/01/2024");  // both bounds included, archive order
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(colonna("colNumero"), QStringList({"00003", "00001", "00002"}));
  // The first column numbers the rows from 1.
  EXPECT_EQ(dialog->grdRecords->text(2, 0), "3");
  // An invoice with no delivery note still gets the fixed wording, with empty number and date.
  EXPECT_EQ(colonna("colDDT"), QStringList({"DDT n. 12 del 30/01/2024", "DDT n.  del ", "DDT n.  del "}));

  drive::click(dialog->cmdEsporta);
  // The exported file has to match the golden file byte for byte.
  EXPECT_EQ(FileBytes(file()), FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/einvoice/golden/Riepilogo_Fatture.xls")));
  EXPECT_EQ(shownTexts().size(), 2u);  // the two questions
  // After export, the file is opened once.
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(file())});

  // One day: only that day's invoices; a period with none leaves the header alone.
  elenca("01/02/2024", "01/02/2024");
  EXPECT_EQ(colonna("colNumero"), QStringList({"00004"}));
  elenca("01/06/2024", "30/06/2024");
  // A period with no invoices empties the grid, so the export writes only the header and totals.
  EXPECT_EQ(dialog->grdRecords->rowCount(), 0);
  drive::click(dialog->cmdEsporta);
  EXPECT_FALSE(FileBytes(file()).contains("<td style=\"text-align: left;\">"));
  EXPECT_TRUE(FileBytes(file()).endsWith("TOTALE FATTURA</td></tr></table></body></html>"));
}

TEST_F(EsportaFattureTest, APeriodThatCannotBeReadIsRefusedWithItsMessage) {
  const QString kFormatoInizio =
      QStringLiteral("Attenzione: indicare la data di inizio intervallo utilizzando il formato gg/mm/aaaa.");
  const QString kFormatoFine =
      QStringLiteral("Attenzione: indicare la data di fine intervallo utilizzando il formato gg/mm/aaaa.");
  const QString kValida = QString::fromUtf8(
      "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida utilizzando il formato "
      "gg/mm/aaaa.");
  const struct {
    const char *inizio, *fine;
    MessageKind kind;
    QString text;
    bool focusFine;
  } cases[] = {
      {"1/12/2024", "31/12/2024", MessageKind::Warning, kFormatoInizio, false},  // a real day, nine characters
      {"01/12/2024", "31/12/24", MessageKind::Warning, kFormatoFine, true},
      {"31/04/2021", "30/04/2022", MessageKind::Plain, "Attenzione: la data 31/04/2021 di inizio intervallo non esiste." + kValida, false},
      {"01/01/2023", "29/02/2023", MessageKind::Plain, "Attenzione: la data 29/02/2023 di fine intervallo non esiste." + kValida, true},
      {"02/01/2024", "01/01/2024", MessageKind::Plain,
       QString::fromUtf8("Attenzione: la data di fine intervallo (01/01/2024) non può essere anteriore a quella di "
                         "inizio intervallo (02/01/2024).\n\r\n\rPer poter visualizzare il riepilogo è necessario "
                         "indicare un intervallo di tempo valido."),
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.inizio);
    messages.shown.clear();
    elenca(c.inizio, c.fine);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, c.kind);
    EXPECT_EQ(messages.shown[0].text, c.text);
    // Focus is checked only for warnings. Both warnings are format errors.
    if (c.kind == MessageKind::Warning) {
      EXPECT_EQ(QApplication::focusWidget(), c.focusFine ? dialog->txtDataFine : dialog->txtDataInizio);
    }
    // A refused period leaves the grid's 10 empty rows as they were.
    EXPECT_EQ(dialog->grdRecords->rowCount(), 10);
  }
  // 29 February of a leap year is a day.
  messages.shown.clear();
  // No invoice falls on that day, so the listing is empty and raises no message.
  elenca("29/02/2024", "29/02/2024");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(dialog->grdRecords->rowCount(), 0);

  // Only digits and "/" can be typed.
  dialog->txtDataInizio->setText("");
  // Letters and "-" are dropped as they are typed.
  drive::type(dialog->txtDataInizio, "1a/2-b3");
  EXPECT_EQ(dialog->txtDataInizio->text(), "1/23");
}

// A date that cannot be read leaves its invoice out and is told; the rest is listed.
TEST_F(EsportaFattureTest, AnInvoiceWithAnUnreadableDateIsLeftOutAndTold) {
  // 31/02/2024 cannot be read as a date, and the second invoice has no date at all.
  Accoda(ArchivioFatture, std::vector<TFattura>{Fattura("00005", "31/02/2024", "Blu", "Vetri"),
                                                Fattura("00006", "", "Rosa", "Olio")});
  elenca("01/01/2024", "31/12/2024");
  // The two unreadable invoices are left out. The rest stay in archive order.
  EXPECT_EQ(colonna("colNumero"), QStringList({"00003", "00001", "00004", "00002"}));
  // A single message counts both invoices.
  EXPECT_EQ(shownTexts(),
            std::vector<QString>{"Attenzione: 2 fatture contengono una data o un importo non validi: gli importi sono "
                                 "stati contati come zero, le date non valide escluse."});
}

// An archive held by another copy: the archive message and no list, never a partial one.
// A failed write: the export message and no question of success.
TEST_F(EsportaFattureTest, FailuresAreToldAndNothingPassesForSuccess) {
  TArchivio::setLockTimeoutForTests(50);
  {
    // A second TArchivio opens the archive and holds it while the listing is asked for. It closes
    // at the end of the block.
    TArchivio other(ArchivioFatture, TFattura::Size);
    ASSERT_TRUE(other.ApriArchivio());
    elenca("01/01/2024", "31/12/2024");
  }
  TArchivio::setLockTimeoutForTests(-1);
  EXPECT_EQ(shownTexts(), std::vector<QString>{ArchiveFailureMessage});
  // No rows are filled: the list is either complete or absent.
  EXPECT_EQ(dialog->grdRecords->text(0, 1), "");

  messages.shown.clear();
  elenca("01/01/2024", "31/12/2024");
  {
    // Writes fail only while the export runs inside this block.
    FileWritesFail diskFull;
    drive::click(dialog->cmdEsporta);
  }
  // The question is asked, then the export error is shown, with no success message.
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kDomandaEsporta, kErroreEsporta}));
  EXPECT_FALSE(QFile::exists(file()));
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(EsportaFattureTest, HelpHasThreeParagraphsWithItsQuotedSentences) {
  QString titolo, testo;
  // Captures the help dialog's texts while it is shown modally.
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  drive::click(dialog->cmdGuida);
  EXPECT_EQ(titolo, "Riepilogo fatture emesse ed esportazione dati in Microsoft Excel.");
  // The shown text matches the help text with CRLF turned into LF.
  EXPECT_EQ(testo, GuidaFattureXML::Esporta().replace("\r\n", "\n"));
  // Paragraphs are separated by a blank CRLF line.
  const QStringList paragrafi = GuidaFattureXML::Esporta().split("\r\n\r\n");
  ASSERT_EQ(paragrafi.size(), 3);
  EXPECT_TRUE(paragrafi[0].contains("anche superiore a un anno solare"));
  EXPECT_TRUE(paragrafi[0].endsWith("Per creare il riepilogo basta immettere la data di inizio e di fine intervallo "
                                    "e premere il pulsante Visualizza riepilogo."));
}

}  // namespace
