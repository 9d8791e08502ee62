// The 30-line quote on paper: the vehicle box with its six captions, the quote's number and
// total captions, what differs between the copies (the privacy text and width, the weight
// of the totals' captions), and Preventivo.pdf read back.
#include "report/Prepare.h"
#include "reports/DocumentoTrentaLayout.h"
#include "salesdocs/PreventiviBreviFixture.h"
#include "salesdocs/StampaPreventiviBrevi.h"
#include "support/ReportDoubles.h"
#include "ui/Application.h"

namespace {

using namespace report;

// Fixture for the short quote printouts. Font substitutes are registered before apri opens the
// form, so they are already in place when any page is prepared. `printing` collects every print
// dialog and preview the test triggers.
class StampaPreventiviBreviTest : public PreventiviBreviTest {
protected:
  StampaPreventiviBreviTest() {
    Application::registerFontSubstitutes();
    apri();
  }
  // Queues a script for the next modal Dialog that presses its btnStampa, then clicks `command`.
  // The script has to be queued before the click, because the click is what opens the modal
  // dialog.
  template <class Dialog>
  void esegui(QAbstractButton *command) {
    modal.script<Dialog>([&](Dialog &d) { drive::click(d.btnStampa); });
    drive::click(command);
  }
  // Throws with the object's name when the prepared page lacks it. A mistyped or missing object
  // then fails the test under its own name instead of dereferencing null.
  static const ReportObject &oggetto(const PreparedPage &page, const char *name) {
    const ReportObject *object = page.find(QString::fromLatin1(name));
    if (!object) throw std::runtime_error(name);
    return *object;
  }
  // Kept as a member so it records jobs for the whole test, across both esegui calls.
  ScriptedPrintUi printing;
};

TEST_F(StampaPreventiviBreviTest, TheQuotePrintsItsVehicleAndEachCopyItsOwnPrivacyLine) {
  // The blanks around the number are dropped: the caption below reads "Preventivo n. 12".
  f.txtNumFatt->setText(" 12 ");
  f.txtIvaCliente->setText("01234567890");
  // The vehicle value is trimmed and follows a caption that ends in two blanks. This gives "Tipo
  // veicolo:  Autovettura", and an empty field leaves just the caption, as "Marca e modello:  ".
  f.mem("memVeicolo")->setText(" Autovettura ");
  f.mem("memTarga")->setText("AB123CD");
  f.linea(12).txtDesc->setText("Olio motore");
  f.linea(12).txtQuant->setText("1");
  f.linea(12).txtPrezzo->setText("45");
  // A zero rate keeps the total equal to the single line: 1 × 45 prints as "45,00".
  f.txtPercIva->setText("0");
  esegui<TfrmStampaPrev_PB>(f.cmdStampa);
  esegui<TfrmAnteprimaPrev_PB>(f.cmdAnteprima);
  // Exactly one printed job and one preview, and only the first page of each is checked.
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  ASSERT_EQ(printing.previews.size(), 1u);
  const PreparedPage &stampa = printing.printDialogs[0].pages.at(0);
  const PreparedPage &anteprima = printing.previews[0].pages.at(0);
  EXPECT_EQ(printing.printDialogs[0].name, "Preventivo");
  const struct {
    const char *object, *text;
  } expected[] = {
      {"txtNumFatt", "Preventivo n. 12"},
      {"txtIvaCliente", "P.IVA: 01234567890"},
      {"txtCodFiscCliente", ""},
      {"txtVeicolo", "Tipo veicolo:  Autovettura"},
      {"txtMarca", "Marca e modello:  "},
      {"txtColore", "Telaio:  "},
      {"txtImmatricolazione", "Data immatricolazione:  "},
      {"txtAlimentazione", "Alimentazione:  "},
      {"txtTarga", "Targa:  AB123CD"},
      {"txtDesc12", "Olio motore"},
      {"txtDesc11", ""},
      {"txtTotFattura", "45,00"},
      {"titTotFattura", "TOT. PREVENTIVO"},
      {"titConai", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."},
  };
  // Streaming `e.object` names the failing object in the message.
  for (const auto &e : expected) EXPECT_EQ(oggetto(stampa, e.object).text(), QString::fromUtf8(e.text)) << e.object;
  EXPECT_DOUBLE_EQ(oggetto(stampa, "txtDesc12").box.top(), 143.0);
  EXPECT_DOUBLE_EQ(oggetto(stampa, "shpDatiVeicolo").box.height(), 17.0);
  // This layout has no transport box at all.
  EXPECT_EQ(stampa.find("txtVettore"), nullptr) << "no transport box";
  // The copies differ only where their table says.
  EXPECT_TRUE(oggetto(stampa, "titPrivacy").text().startsWith("I dati personali del Cliente"));
  EXPECT_TRUE(oggetto(anteprima, "titPrivacy").text().startsWith("I dati personali del Cliente"));
  // The privacy caption starts the same on both copies but is 193 wide when printed and 194 in the
  // preview.
  EXPECT_DOUBLE_EQ(oggetto(stampa, "titPrivacy").box.width(), 193.0);
  EXPECT_DOUBLE_EQ(oggetto(anteprima, "titPrivacy").box.width(), 194.0);
  // Both screen and paper copies keep the totals' captions bold, unlike the PDF layout in the last
  // test.
  for (const PreparedPage *page : {&stampa, &anteprima}) {
    EXPECT_TRUE(oggetto(*page, "titTotImponibile").font.bold);
    EXPECT_TRUE(oggetto(*page, "titTotEsente").font.bold);
    EXPECT_TRUE(oggetto(*page, "titTotFattura").font.bold);
  }
}

TEST_F(StampaPreventiviBreviTest, ThePdfIsReadBackWithItsTitleAndItsOwnPrivacyLine) {
  f.txtNumFatt->setText("12");
  f.txtCliente->setText("Bianchi Anna");
  f.mem("memTarga")->setText("AB123CD");
  esegui<TfrmCrea_PDF_Prev_PB>(f.cmdPDF);
  const QString path = programFile("Preventivo.pdf");
  // simplified() collapses runs of blanks, so the printed "Targa:  AB123CD" is read as "Targa:
  // AB123CD".
  const QString text = PdfText(path).simplified();
  EXPECT_TRUE(text.contains("Preventivo n. 12")) << text.toStdString();
  EXPECT_TRUE(text.contains("Targa: AB123CD"));
  EXPECT_TRUE(text.contains("TOT. PREVENTIVO"));
  // The PDF carries its own privacy wording and not the one the printed copy starts with.
  EXPECT_TRUE(text.contains("I dati del Cliente saranno trattati"));
  EXPECT_FALSE(text.contains("I dati personali"));
  const QMap<QString, QString> info = PdfFields(path);
  EXPECT_EQ(info.value("Title"), "Preventivo");
  EXPECT_EQ(info.value("Subject"), "Preventivo");
  EXPECT_EQ(info.value("Author"), "Velmora");
  // After writing the file, the shell is asked to open exactly that one file.
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(path)});
}

// The PDF copy's captions of the totals are regular, the document total's stays bold.
TEST_F(StampaPreventiviBreviTest, ThePdfCopyPrintsTheTotalsCaptionsRegular) {
  // Builds the layout directly for the vehicle variant with PDF output, without going through the
  // form.
  Report pdf = DocumentoTrentaLayout::Documento(DocumentoTrentaLayout::Veicolo(), Uscita::Pdf);
  EXPECT_FALSE(pdf.object("titTotImponibile").font.bold);
  EXPECT_FALSE(pdf.object("titPercIva").font.bold);
  EXPECT_TRUE(pdf.object("titTotFattura").font.bold);
  EXPECT_DOUBLE_EQ(pdf.object("titPrivacy").box.width(), 193.0);
}

}  // namespace
