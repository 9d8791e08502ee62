// The tyre quote on paper: the page filled from the editor as it stands (captions alone on
// an empty quote, the customer's VAT and tax-code lines only with a value, thirty rows at
// their tops), the bold runs of the number and total, the logo, and the three dialogs with
// the PDF read back.
#include <QFile>

#include "RicevutePneFixture.h"
#include "common/Text.h"
#include "dialogs/Logo.h"
#include "report/Prepare.h"
#include "reports/PreventivoPneLayout.h"
#include "support/ReportDoubles.h"
#include "support/StampaTrentaFixture.h"
#include "tyres/StampaRicPne.h"

namespace {

using namespace report;

// Name of the PDF the PDF dialog writes in the program folder. One test reads it back, and the
// other checks that it is missing after a failed write.
const QString kPdf = QStringLiteral("Ricevuta_Pneumatici.pdf");

// Each line becomes runs split at <b> and </b>, and the tags themselves give no text. An
// unfinished "<b" at the end stays literal text. An empty bold pair gives no run. A stray </b> at
// the start or <b> at the end only leaves "x" plain.
TEST(BoldRuns, TagsSwitchBoldAndDoNotPrint) {
  const struct {
    const char *line;
    std::vector<TextRun> runs;
  } cases[] = {
      {"<b>Preventivo n. 7</b>", {{"Preventivo n. 7", true}}},
      {"Tot. <b>122,00 </b>fine", {{"Tot. ", false}, {"122,00 ", true}, {"fine", false}}},
      {"a < b & <b", {{"a < b & <b", false}}},
      {"<b></b>", {}},
      {"</b>x<b>", {{"x", false}}},
  };
  // The source line is streamed with a failure so the case can be told apart.
  for (const auto &c : cases) EXPECT_EQ(BoldRuns(QString::fromUtf8(c.line)), c.runs) << c.line;
}

class StampaRicPneTest : public StampaTrentaTest<RicevutePneTest> {
protected:
  // The card is cleared in the constructor, so each test below starts from an empty quote before
  // it fills in anything.
  StampaRicPneTest() { f.AzzeraScheda(); }
};

TEST_F(StampaRicPneTest, EmptyQuotePrintsEveryCaptionAloneAndThirtyBlankRows) {
  for (QLabel *label : {f.txtTotImponibile, f.txtTotImposta, f.txtTotIva, f.txtTotEsente, f.txtTotFattura})
    label->setText("");
  f.txtPercIva->setText("");
  // esegui reports whether the dialog is still open afterwards. False here means it closed after
  // printing, and the one page went to the print dialog double.
  EXPECT_FALSE(esegui<TfrmStampaRicPne>(f.cmdStampa));
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const PreparedReport &prepared = printing.printDialogs[0];
  ASSERT_EQ(prepared.pageCount(), 1);
  const PreparedPage &page = prepared.pages[0];
  const struct {
    const char *object, *text;
  } expected[] = {
      {"txtNumFatt", "<b>Preventivo n. </b>"},
      {"txtData", "Data emissione:  "},
      {"txtCittaDitta", "  "},
      {"txtIvaDitta", "  C.F. "},
      {"txtIvaCliente", ""},
      {"txtCodFiscCliente", ""},
      {"txtPagamento", "Pagamento: "},
      {"txtBanca", "Banca d'appoggio: "},
      {"txtIban", "IBAN: "},
      {"txtNote", "Note: "},
      {"txtTotFattura", "<b>0,00 </b>"},  // computed first, as the save does
      {"txtVeicolo", "Tipo veicolo:  "},
      {"txtColore", "Telaio:  "},
      {"txtTarga", "Targa:  "},
      {"titSpettabile", "Spettabile"},
      {"titTotFattura", "TOT. PREVENTIVO"},
      {"titCodice", "Codice articolo e descrizione"},
  };
  // Captions print with an empty value. The customer's VAT and tax-code lines print nothing at
  // all, caption included. The total shows "0,00" even though its label was blanked, because it is
  // computed before printing.
  for (const auto &e : expected) EXPECT_EQ(testo(page, e.object), QString::fromUtf8(e.text)) << e.object;
  // Rows 1, 17 and 30 sample the first, a middle and the last row. Their tops step by 5 from 88:
  // row 1 at 88, row 17 at 88 + 5 * 16 = 168, row 30 at 233.
  for (int n : {1, 17, 30}) {
    SCOPED_TRACE(n);
    const ReportObject *codice = page.find(NomeNumerato(QStringLiteral("txtCodice"), n));
    ASSERT_NE(codice, nullptr);
    EXPECT_EQ(codice->text(), " ");
    EXPECT_DOUBLE_EQ(codice->box.top(), 88.0 + 5.0 * (n - 1));
    EXPECT_EQ(testo(page, NomeNumerato(QStringLiteral("txtImporto"), n)), "");
  }
  // The amount column shares the row tops: 88 + 5 * 29 = 233 for the last row.
  EXPECT_DOUBLE_EQ(page.find("txtImporto30")->box.top(), 233.0);
  // No logo has been saved, so the page carries the default picture.
  EXPECT_EQ(page.find("imgLogo")->picture, Logo::Predefinito());
  EXPECT_EQ(prepared.page.orientation, QPageLayout::Portrait);
}

TEST_F(StampaRicPneTest, FilledQuotePrintsTheEditorAsItStands) {
  // The blanks around the number are dropped on paper: " 12 " prints as "Preventivo n. 12".
  f.txtNumFatt->setText(" 12 ");
  f.txtCapCliente->setText("47121");
  f.txtCittaCliente->setText(QString::fromUtf8("Forlì"));
  f.txtIvaCliente->setText("01234567890");
  f.txtIvaDitta->setText("09876543210");
  const LineaTrenta &l = f.linea(17);
  l.txtQuant->setText("4");
  l.txtCodice->setText("P7");
  l.txtDesc->setText("205/55 R16");
  l.txtConsumo->setText("B");
  l.txtPrezzo->setText("89,90");
  // With chkEs checked, the total printed below equals the line amount, 4 x 89,90 = 359,60, with
  // nothing added.
  l.chkEs->setChecked(true);
  f.memTarga->setText(" AB123CD ");
  EXPECT_FALSE(esegui<TfrmAnteprimaRicPne>(f.cmdAnteprima));
  ASSERT_EQ(printing.previews.size(), 1u);
  const PreparedPage &page = printing.previews[0].pages.at(0);
  EXPECT_EQ(testo(page, "txtNumFatt"), "<b>Preventivo n. 12</b>");
  EXPECT_TRUE(page.find("txtNumFatt")->boldTags);
  // Postcode and city are joined by a blank, and a trailing blank follows the city.
  EXPECT_EQ(testo(page, "txtCittaCliente"), QString::fromUtf8("47121 Forlì "));
  EXPECT_EQ(testo(page, "txtIvaCliente"), "P.IVA: 01234567890");
  // An empty tax code prints an empty line, with no caption.
  EXPECT_EQ(testo(page, "txtCodFiscCliente"), "");
  EXPECT_EQ(testo(page, "txtIvaDitta"), "09876543210  C.F. ");
  EXPECT_EQ(testo(page, "txtQuant17"), "4");
  EXPECT_EQ(testo(page, "txtCodice17"), "P7 205/55 R16");
  EXPECT_EQ(testo(page, "txtConsumo17"), "B");
  EXPECT_EQ(testo(page, "txtImporto17"), "359,60");
  // Row 16, untouched, keeps the single blank that every empty row prints.
  EXPECT_EQ(testo(page, "txtCodice16"), " ");
  EXPECT_EQ(testo(page, "txtTarga"), "Targa:  AB123CD");
  EXPECT_EQ(testo(page, "txtTotFattura"), "<b>359,60 </b>");
  EXPECT_TRUE(page.find("txtTotFattura")->boldTags);
  // Nothing else of the page renders tags.
  int tagged = 0;
  // boldTags is a bool, so adding it counts the tagged objects: exactly the number and the total.
  for (const ReportObject &object : page.objects) tagged += object.boldTags;
  EXPECT_EQ(tagged, 2);
}

TEST_F(StampaRicPneTest, PdfHoldsThePlainNumberLineAndItsTitle) {
  f.txtNumFatt->setText("12");
  f.txtCliente->setText("Bianchi Anna");
  f.linea(1).txtQuant->setText("1");
  f.linea(1).txtPrezzo->setText("122");
  f.linea(1).chkEs->setChecked(true);
  EXPECT_FALSE(esegui<TfrmCrea_PDF_RicPne>(f.cmdPDF));
  const QString path = programFile(kPdf);
  // simplified() collapses the whitespace of the extracted text, so the phrase matches however the
  // PDF breaks it. The absence of "<b>" shows the tags became bold runs rather than printed
  // characters.
  const QString text = PdfText(path).simplified();
  EXPECT_TRUE(text.contains("Preventivo n. 12")) << text.toStdString();
  EXPECT_FALSE(text.contains("<b>"));
  EXPECT_TRUE(text.contains("Bianchi Anna"));
  // Quantity 1 at 122 gives the line and total 122,00.
  EXPECT_TRUE(text.contains("122,00"));
  const QMap<QString, QString> info = PdfFields(path);
  EXPECT_EQ(info.value("Title"), "Preventivo pneumatici");
  EXPECT_EQ(info.value("Subject"), "Preventivo pneumatici");
  // The written file is handed to the shell exactly once, by its local path.
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(path)});
}

TEST_F(StampaRicPneTest, PdfThatCannotBeWrittenWarnsAndStaysOpen) {
  bool open = false;
  {
    // FileWritesFail lives only inside this block, so the checks below look at the real disk after
    // the failing write.
    FileWritesFail diskFull;
    open = esegui<TfrmCrea_PDF_RicPne>(f.cmdPDF);
  }
  // The failed write keeps the dialog open, shows exactly one warning, leaves no file and opens
  // nothing.
  EXPECT_TRUE(open);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_FALSE(QFile::exists(programFile(kPdf)));
  EXPECT_TRUE(shell.opened.empty());
}

// The four label columns are headed on paper by pictures, as in the editor, never by
// characters a font must hold: 165 x 82 pixels each, white drawings on dark blue, each its
// own; no text of the heads' row stands over those columns.
TEST_F(StampaRicPneTest, TheLabelColumnsAreHeadedByPictures) {
  // The layout is built directly, without a dialog, so only the design is checked here.
  Report layout = PreventivoPneLayout::Documento(true);
  const char *const nomi[] = {"imgConsumo", "imgAderenza", "imgRumore", "imgOnde"};
  std::vector<QImage> disegni;
  for (const char *nome : nomi) {
    SCOPED_TRACE(nome);
    const ReportObject *object = layout.findObject(QString::fromLatin1(nome));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->kind, ObjectKind::Picture);
    // Each picture's image is gathered into disegni across iterations, so the four can be compared
    // with one another.
    ControllaPittogramma(object->picture, QSize(165, 82), 300, disegni);
  }
  for (const ReportObject &object : layout.objects) {
    // Text whose top lies in the heads' row, from 81.5 up to row 1's top at 88, must end by 84.4
    // or start at 135, leaving that band to the pictures.
    if (object.kind == ObjectKind::Text && object.box.top() >= 81.5 && object.box.top() < 88.0) {
      EXPECT_TRUE(object.box.right() <= 84.4 || object.box.left() >= 135.0) << object.name.toStdString();
    }
  }
}

}  // namespace
