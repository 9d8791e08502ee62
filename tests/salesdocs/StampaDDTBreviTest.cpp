// The 30-line transport document on paper: the page filled from the editor as it stands
// (captions alone on a blank document, the customer's VAT and tax-code lines only with a
// value, thirty rows at their tops, the transport box), the privacy line of each copy, and
// the PDF read back.
#include <QFile>

#include "dialogs/Logo.h"
#include "report/Prepare.h"
#include "reports/DocumentoTrentaLayout.h"
#include "salesdocs/DDTBreviFixture.h"
#include "salesdocs/StampaDDTBrevi.h"
#include "support/ReportDoubles.h"
#include "support/StampaTrentaFixture.h"

namespace {

using namespace report;

// The PDF file name, written in the program folder.
const QString kPdf = QStringLiteral("DDT.pdf");

class StampaDDTBreviTest : public StampaTrentaTest<DDTBreviTest> {};

TEST_F(StampaDDTBreviTest, ABlankDocumentPrintsEveryCaptionAloneAndThirtyBlankRows) {
  // esegui returns whether the command's dialog is still open, so false means the print finished
  // and the dialog closed.
  EXPECT_FALSE(esegui<TfrmStampaDDT_PB>(f.cmdStampa));
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const PreparedReport &prepared = printing.printDialogs[0];
  ASSERT_EQ(prepared.pageCount(), 1);
  const PreparedPage &page = prepared.pages[0];
  // On a blank document each caption prints followed by its empty value, hence the trailing
  // spaces. The customer's VAT and tax-code lines print nothing at all when empty.
  const struct {
    const char *object, *text;
  } expected[] = {
      {"txtNumFatt", "Documento di Trasporto n. "},
      {"txtData", "Data emissione:  "},
      {"txtCittaDitta", "  "},
      {"txtIvaDitta", "P.IVA:   C.F. "},
      {"txtIvaCliente", ""},
      {"txtCodFiscCliente", ""},
      {"txtPagamento", "Pagamento: "},
      {"txtBanca", "Banca d'appoggio: "},
      {"txtIban", "IBAN: "},
      {"txtNote", "Note: "},
      {"txtVettore", "Vettore:  "},
      {"txtOraPartenza", "Inizio trasporto:  "},
      {"txtPorto", "Porto:  "},
      {"titSpettabile", "Spettabile"},
      {"titTotFattura", "TOT. DDT"},
      {"titCodice", "Codice art."},
      {"titFirmaCliente", "FIRMA DI CHI RITIRA LA MERCE:"},
      {"Memo1", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."},
  };
  for (const auto &e : expected) EXPECT_EQ(testo(page, e.object), QString::fromUtf8(e.text)) << e.object;
  // Sample rows 1, 17 and 30 exist empty, each at the top DocumentoTrentaLayout gives for its row.
  // The last row's amount sits at 233.0.
  for (int n : {1, 17, 30}) {
    SCOPED_TRACE(n);
    const ReportObject *desc = page.find(QStringLiteral("txtDesc%1").arg(n, 2, 10, QLatin1Char('0')));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->text(), "");
    EXPECT_DOUBLE_EQ(desc->box.top(), DocumentoTrentaLayout::TopRiga(n));
  }
  EXPECT_DOUBLE_EQ(page.find("txtImporto30")->box.top(), 233.0);
  EXPECT_EQ(page.find("imgLogo")->picture, Logo::Predefinito());
  EXPECT_EQ(prepared.page.orientation, QPageLayout::Portrait);
  EXPECT_TRUE(testo(page, "titPrivacy").startsWith("I dati personali del Cliente"));
  EXPECT_EQ(prepared.name, "Documento di Trasporto");
}

TEST_F(StampaDDTBreviTest, AFilledDocumentPrintsTheEditorAsItStands) {
  // The padded number " 12 " prints trimmed after its caption, and the postcode and city print
  // joined with a space and a trailing space.
  f.txtNumFatt->setText(" 12 ");
  f.txtCapCliente->setText("47121");
  f.txtCittaCliente->setText(QString::fromUtf8("Forlì"));
  f.txtCodFiscCliente->setText("RSSMRA70A01H501X");
  f.txtIvaDitta->setText("09876543210");
  f.linea(7).txtQuant->setText("4");
  f.linea(7).txtCodice->setText("FR-01");
  f.linea(7).txtDesc->setText("Pastiglie [R16]");
  f.linea(7).txtPrezzo->setText("45,50");
  f.linea(7).chkEs->setChecked(true);
  f.mem("memVettore")->setText(" Corriere ");
  f.mem("memPorto")->setText("Franco");
  EXPECT_FALSE(esegui<TfrmAnteprimaDDT_PB>(f.cmdAnteprima));
  ASSERT_EQ(printing.previews.size(), 1u);
  const PreparedPage &page = printing.previews[0].pages.at(0);
  EXPECT_EQ(testo(page, "txtNumFatt"), "Documento di Trasporto n. 12");
  EXPECT_EQ(testo(page, "txtCittaCliente"), QString::fromUtf8("47121 Forlì "));
  EXPECT_EQ(testo(page, "txtIvaCliente"), "");
  EXPECT_EQ(testo(page, "txtCodFiscCliente"), "C.F. RSSMRA70A01H501X");
  EXPECT_EQ(testo(page, "txtIvaDitta"), "P.IVA: 09876543210  C.F. ");
  EXPECT_EQ(testo(page, "txtQuant07"), "4");
  EXPECT_EQ(testo(page, "txtCodice07"), "FR-01");
  EXPECT_EQ(testo(page, "txtDesc07"), "Pastiglie [R16]");
  // The amount is quantity times price, 4 x 45,50 = 182,00, and with this single line it is also
  // the document total.
  EXPECT_EQ(testo(page, "txtImporto07"), "182,00");
  EXPECT_EQ(testo(page, "txtDesc06"), "");
  EXPECT_EQ(testo(page, "txtVettore"), "Vettore:  Corriere");
  EXPECT_EQ(testo(page, "txtPorto"), "Porto:  Franco");
  EXPECT_EQ(testo(page, "txtTotFattura"), "182,00");
  // The preview prints its own privacy wording, which starts differently from the printed copy's.
  EXPECT_TRUE(testo(page, "titPrivacy").startsWith("I dati del Cliente")) << "the preview's own text";
}

TEST_F(StampaDDTBreviTest, ThePdfIsReadBackWithItsTitleAndAuthor) {
  f.txtNumFatt->setText("12");
  f.txtCliente->setText("Bianchi Anna");
  f.txtTotFattura->setText("122,00");
  f.mem("memCausale")->setText("Vendita");
  EXPECT_FALSE(esegui<TfrmCrea_PDF_DDT_PB>(f.cmdPDF));
  const QString path = programFile(kPdf);
  // Text extracted from the written PDF is simplified so that line breaks do not split the sought
  // phrases. The document properties are then read back from the file, and the file is opened once
  // through the shell.
  const QString text = PdfText(path).simplified();
  EXPECT_TRUE(text.contains("Documento di Trasporto n. 12")) << text.toStdString();
  EXPECT_TRUE(text.contains("Bianchi Anna"));
  EXPECT_TRUE(text.contains("Causale del trasporto: Vendita"));
  EXPECT_TRUE(text.contains("I dati del Cliente saranno trattati"));
  const QMap<QString, QString> info = PdfFields(path);
  EXPECT_EQ(info.value("Title"), "DDT");
  EXPECT_EQ(info.value("Subject"), "DDT");
  EXPECT_EQ(info.value("Author"), "Velmora");
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(path)});
}

// No to the question keeps the dialog open and the file written; a failed write warns.
TEST_F(StampaDDTBreviTest, PdfDialogStaysOpenOnNoOrFailure) {
  // Answering No to the question about opening the PDF leaves the dialog open and the file
  // written, and nothing is opened.
  messages.answerNext(MessageAnswer::No);
  EXPECT_TRUE(esegui<TfrmCrea_PDF_DDT_PB>(f.cmdPDF));
  EXPECT_TRUE(QFile::exists(programFile(kPdf)));
  EXPECT_TRUE(shell.opened.empty());
  QFile::remove(programFile(kPdf));
  messages.shown.clear();
  bool open = false;
  {
    // The failure lasts only for this scope. The write warns once, no file is left, and the dialog
    // stays open.
    FileWritesFail diskFull;
    open = esegui<TfrmCrea_PDF_DDT_PB>(f.cmdPDF);
  }
  EXPECT_TRUE(open);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_FALSE(QFile::exists(programFile(kPdf)));
}

}  // namespace
