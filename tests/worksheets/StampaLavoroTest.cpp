// The work sheet on paper: the page filled from the editor as it stands (captions, boxes,
// footer, logo), the print, preview and PDF dialogs with their endings, and the detailed
// print with the twenty lines in their rows.
#include <QDir>
#include <QFile>

#include "LavoroFixtures.h"
#include "dialogs/Logo.h"
#include "report/Paint.h"
#include "report/Prepare.h"
#include "reports/SchedaLavoroLayout.h"
#include "support/ReportDoubles.h"
#include "ui/Application.h"
#include "worksheets/StampaLavoro.h"

namespace {

using namespace report;

// Tests the printed work sheet built from the editor f of LavoroTest. The ScriptedPrintUi member
// records every print dialog, preview and printed PDF. esegui scripts one document dialog (print,
// preview, PDF or detailed print) to press its action button, clicks the editor command that opens
// it, and reports whether the dialog stayed open. Pages are checked by object name for text, box
// in millimetres, font and fill, and the written PDF is read back as text. kPdf is the export file
// name in the program folder.
const QString kPdf = QStringLiteral("Scheda_di_Lavoro.pdf");
// The confirmation asked after each successful PDF export.
const QString kApriPdf =
    QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
// The footer stamp, down to the seconds, expected from the fixture's fixed clock.
const QString kCalce = QStringLiteral("Stampa eseguita in data 05/03/2020 alle ore 09:05:07");

// The text of a PDF file with every run of blanks and line ends made one blank, as the
// reader gives runs of blanks its own way.
QString TestoPdf(const QString &path) { return PdfText(path).simplified(); }

class StampaLavoroTest : public LavoroTest {
protected:
  // Done in the constructor, before any test prepares or paints a page.
  StampaLavoroTest() { Application::registerFontSubstitutes(); }

  // Opens the dialog with the editor's command and presses its action button; whether
  // the dialog was still open afterwards.
  template <class Dialog>
  bool esegui(QAbstractButton *command) {
    // Stays false if the scripted dialog never shows.
    bool open = false;
    modal.script<Dialog>([&](Dialog &d) {
      drive::click(d.btnStampa);
      // Read after the click. Only the PDF dialog answered No, or the PDF dialog after a failed
      // write, stays open in these tests.
      open = d.isVisible();
    });
    drive::click(command);
    return open;
  }
  const PreparedPage &stampata() const {
    // Expects exactly one print dialog with one page, so it suits only tests that print once.
    EXPECT_EQ(printing.printDialogs.size(), 1u);
    EXPECT_EQ(printing.printDialogs.at(0).pageCount(), 1);
    return printing.printDialogs.at(0).pages.at(0);
  }
  QString testo(const PreparedPage &page, const char *name) const {
    // A missing object fails with its name and gives an empty text, so the remaining comparisons
    // still run.
    const ReportObject *object = page.find(QString::fromLatin1(name));
    EXPECT_NE(object, nullptr) << name;
    return object ? object->text() : QString();
  }

  // Built with each test, so the counts of dialogs and previews start at zero.
  ScriptedPrintUi printing;
};

TEST_F(StampaLavoroTest, EmptySheetPrintsEveryCaptionAloneAndTheFooterOfTheClick) {
  // An empty total leaves the invoice line with only its caption and the euro sign.
  f.txtTotFattura->setText("");
  EXPECT_FALSE(esegui<TfrmStampaLav>(f.cmdStampa));
  // The print command opened only the print dialog.
  EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmStampaLav"});
  const PreparedPage &page = stampata();
  const struct {
    const char *object, *text;
  } expected[] = {
      {"txtNumScheda", "Scheda di Lavoro n. "},
      {"txtData", "Data emissione:  "},
      {"txtPagamento", ""},
      {"txtFattura", " - Importo totale: € "},
      {"txtCliente", "Cognome e nome:  "},
      {"txtCodFisc", "Codice Fiscale:  "},
      {"txtIndirizzoRes", "Indirizzo:  "},
      {"txtRecapito", "Telefono:  "},
      {"txtVeicolo", "Tipo:  "},
      {"txtMarca", "Marca e modello:  "},
      {"txtColore", "Telaio:  "},
      {"txtImmatricolazione", "Data immatricolazione:  "},
      {"txtAlimentazione", "Alimentazione:  "},
      {"txtTarga", "Targa:  "},
      {"txtGaranzia", "Garanzia:  No"},
      {"txtCarburante", "Livello carburante:  "},
      {"txtKm", "Km percorsi:  "},
      {"txtTagliando", "Scadenza tagliando:  "},
      {"txtOlio", "Livelli olio:  "},
      {"txtDataAccetta", "Data accettazione:  "},
      {"txtOraAccetta", "Ora accettazione:  "},
      {"txtLuogo", "Luogo intervento:  "},
      {"txtDataRiconsegna", "Data riconsegna:  "},
      {"txtOraRiconsegna", "Ora riconsegna:  "},
      {"txtMeccanico", "Meccanico esecutore:  "},
      {"txtAnomalie", ""},
      {"txtControlli", ""},
      {"txtLavori", ""},
      {"txtRicambi", ""},
      {"txtRaccomandazioni", ""},
      {"txtStato", ""},
      {"txtRiconsegnato", "No"},
      {"txtAnnotazioni", ""},
      {"txtCalce", "Stampa eseguita in data 05/03/2020 alle ore 09:05:07"},
  };
  // Unchecked boxes print as "No". Boxes without a caption print empty. The footer carries the
  // click's time.
  for (const auto &e : expected) EXPECT_EQ(testo(page, e.object), QString::fromUtf8(e.text)) << e.object;

  // What was printed is that page.
  const QString printed = TestoPdf(printing.printedPdf);
  // After TestoPdf collapses the blanks, "Garanzia:  No" reads "Garanzia: No".
  for (const char *words : {"Targa:", "Garanzia: No", "DATI VEICOLO", "FIRMA DEL CLIENTE PER ACCETTAZIONE",
                            "VEICOLO RICONSEGNATO AL CLIENTE", "Stampa eseguita in data 05/03/2020 alle ore 09:05:07"})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(words))) << words;
  EXPECT_TRUE(messages.shown.empty());
}

// What stands in the controls is printed, saved or not: trimmed, combos as shown, the
// boxes as Sì, and texts exactly as typed, brackets and tags included.
TEST_F(StampaLavoroTest, SheetPrintsTheEditorsTextsTrimmedAndLiterally) {
  // Surrounding blanks are typed on purpose, to show the page trims them while the editor keeps
  // them.
  f.txtNumScheda->setText("  12 ");
  f.txtTarga->setText(" AB123CD ");
  f.txtCarburante->setText("3/4");
  f.txtStato->setText(" Riparato");
  f.txtFattura->setText(" Fattura n. 5 del 04/03/2020 ");
  f.txtTotFattura->setText("150,00");
  f.chkGaranzia->setChecked(true);
  f.chkRiconsegnato->setChecked(true);
  f.txtAnomalie->setText("Rumore [DATE] <b>forte</b> & [TIME]");
  f.txtAnnotazioni->setText("<i>nessuna</i>");
  f.panDettagli->show();
  esegui<TfrmStampaLav>(f.cmdStampa);
  // Printing the sheet hides the detail panel shown just before.
  EXPECT_FALSE(f.panDettagli->isVisible());

  const PreparedPage &page = stampata();
  EXPECT_EQ(testo(page, "txtNumScheda"), "Scheda di Lavoro n. 12");
  EXPECT_EQ(testo(page, "txtTarga"), "Targa:  AB123CD");
  EXPECT_EQ(testo(page, "txtCarburante"), "Livello carburante:  3/4");
  EXPECT_EQ(testo(page, "txtStato"), "Riparato");
  // The trimmed invoice text comes first, then the caption and the amount.
  EXPECT_EQ(testo(page, "txtFattura"), QString::fromUtf8("Fattura n. 5 del 04/03/2020 - Importo totale: € 150,00"));
  EXPECT_EQ(testo(page, "txtGaranzia"), QString::fromUtf8("Garanzia:  Sì"));
  EXPECT_EQ(testo(page, "txtRiconsegnato"), QString::fromUtf8("Sì"));
  // Square-bracket words and tags are printed as plain characters, neither replaced nor rendered.
  EXPECT_EQ(testo(page, "txtAnomalie"), "Rumore [DATE] <b>forte</b> & [TIME]");
  EXPECT_EQ(testo(page, "txtAnnotazioni"), "<i>nessuna</i>");
  const QString printed = TestoPdf(printing.printedPdf);
  EXPECT_TRUE(printed.contains("Rumore [DATE] <b>forte</b> & [TIME]"));
  EXPECT_TRUE(printed.contains("<i>nessuna</i>"));
  // Nothing is written back into the editor.
  EXPECT_EQ(f.txtNumScheda->text(), "  12 ");
}

TEST_F(StampaLavoroTest, PageHasItsBoxesBarsAndObjectsWhereTheLayoutPutsThem) {
  // Builds the document straight from the editor and the current logo, with no dialog.
  const PreparedReport prepared = prepare(StampaLavoro::Documento(f, Logo::Attuale()));
  ASSERT_EQ(prepared.pageCount(), 1);
  EXPECT_EQ(prepared.name, "Scheda di Lavoro");
  // A4 with 10 mm margins. Object boxes are measured from the margin, so the logo at 1 mm starts
  // 11 mm from the edge.
  EXPECT_EQ(prepared.page.pageLayout().fullRect(QPageLayout::Millimeter).size(), QSizeF(210, 297));
  EXPECT_EQ(prepared.page.margins, QMarginsF(10, 10, 10, 10));
  const PreparedPage &page = prepared.pages[0];
  const struct {
    const char *name;
    QRectF box;
  } placed[] = {
      {"imgLogo", {1, 1, 79, 39}},           {"shpNumFatt", {83, 1, 106, 14}},
      {"shpBanca", {83, 18, 106, 22}},       {"txtNumScheda", {86, 3.5, 101, 4}},
      {"txtFattura", {91, 34.5, 96, 4}},     {"txtGaranzia", {160, 82.4, 27.5, 4}},
      {"txtOlio", {2, 96, 185.4, 4}},        {"txtOraRiconsegna", {66, 117.4, 41, 4}},
      {"txtAnomalie", {2, 132, 185.9, 4}},   {"txtRiconsegnato", {100, 210, 87.9, 4}},
      {"txtAnnotazioni", {2, 257, 185.9, 4}}, {"txtCalce", {2, 271, 185.8, 4}},
  };
  for (const auto &p : placed) {
    const ReportObject *object = page.find(p.name);
    ASSERT_NE(object, nullptr) << p.name;
    EXPECT_EQ(object->box, p.box) << p.name;
  }
  EXPECT_EQ(page.find("shpNumFatt")->kind, ObjectKind::Rectangle);
  EXPECT_EQ(page.find("shpNumFatt")->fill, QColor(0xB0, 0xC4, 0xDE));
  EXPECT_EQ(page.find("shpBanca")->fill, QColor(0xE6, 0xE6, 0xFA));
  EXPECT_EQ(page.find("txtNumScheda")->font.points, 9);
  EXPECT_EQ(page.find("txtCliente")->font.points, 8);
  EXPECT_TRUE(page.find("txtStato")->alignment & Qt::AlignHCenter);

  // Every bar: a filled rectangle 5,8 mm high with its caption centred in it.
  std::map<QString, std::pair<QRectF, QColor>> bars;
  // Each caption named titBarraNN is paired with shpBarraNN; mid(8) drops the eight letters of
  // "titBarra", so "titBarra03" pairs with "shpBarra03".
  for (const ReportObject &object : page.objects)
    if (object.name.startsWith("titBarra")) {
      const ReportObject *bar = page.find("shpBarra" + object.name.mid(8));
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->box, object.box);
      bars[object.text()] = {bar->box, bar->fill};
    }
  const QColor acciaio(0xB0, 0xC4, 0xDE), lavanda(0xE6, 0xE6, 0xFA), oro(0xFF, 0xD7, 0x00);
  const std::map<QString, std::pair<QRectF, QColor>> expected = {
      {"DATI CLIENTE", {{1, 43, 188, 5.8}, acciaio}},
      {"DATI VEICOLO", {{1, 64, 188, 5.8}, lavanda}},
      {"ACCETTAZIONE E RICONSEGNA", {{1, 104, 188, 5.8}, acciaio}},
      {"ANOMALIE SEGNALATE DAL CLIENTE", {{1, 125, 188, 5.8}, lavanda}},
      {"CONTROLLI EFFETTUATI", {{1, 140, 188, 5.8}, acciaio}},
      {"LAVORI ESEGUITI", {{1, 155, 188, 5.8}, lavanda}},
      {"RICAMBI E MATERIALI UTILIZZATI", {{1, 170, 188, 5.8}, acciaio}},
      {"RACCOMANDAZIONI PER IL CLIENTE", {{1, 185, 188, 5.8}, lavanda}},
      {"STATO DEI LAVORI", {{1, 203, 90, 5.8}, oro}},
      {"VEICOLO RICONSEGNATO AL CLIENTE", {{99, 203, 90, 5.8}, oro}},
      {"ANNOTAZIONI", {{1, 250, 188, 5.8}, acciaio}},
  };
  // Comparing whole maps also fails on any extra or missing bar.
  EXPECT_EQ(bars, expected);
}

// Without Logo.bmp the default picture fills the frame; a saved logo keeps its
// proportions inside the 79 × 39 mm frame, from its top-left corner.
TEST_F(StampaLavoroTest, LogoIsTheSavedOneOrTheDefaultPictureFittedInItsFrame) {
  esegui<TfrmAnteprimaLav>(f.cmdAnteprima);
  ASSERT_EQ(printing.previews.size(), 1u);
  // Without a saved logo the preview carries the default picture.
  EXPECT_EQ(printing.previews[0].pages.at(0).find("imgLogo")->picture, Logo::Predefinito());

  QImage wide(400, 100, QImage::Format_RGB32);
  wide.fill(Qt::red);
  // A 4:1 red picture, saved as the logo.
  ASSERT_TRUE(Logo::Salva(wide));
  esegui<TfrmAnteprimaLav>(f.cmdAnteprima);
  ASSERT_EQ(printing.previews.size(), 2u);
  const PreparedReport &prepared = printing.previews[1];
  // The picture keeps its own pixels; fitting happens when the page is painted.
  EXPECT_EQ(prepared.pages.at(0).find("imgLogo")->picture.size(), QSize(400, 100));

  // On the sheet the frame starts at 11, 11 mm; the picture is 79 × 19,75 mm.
  constexpr double kDotsPerMm = 8;
  // At 8 dots per mm, 79 mm of width at a 4:1 ratio gives 19,75 mm of height. From 11, 11 mm the
  // red therefore spans x 11–90 and y 11–30,75.
  const QImage sheet = pageImage(prepared, 0, kDotsPerMm);
  const auto at = [&](double x, double y) { return sheet.pixelColor(int(x * kDotsPerMm), int(y * kDotsPerMm)); };
  EXPECT_EQ(at(11.5, 11.5), QColor(Qt::red));
  EXPECT_EQ(at(89.5, 30.5), QColor(Qt::red));
  // Below the picture but inside its frame the sheet stays white, so the picture is not stretched.
  EXPECT_EQ(at(50, 32), QColor(Qt::white));
  // At 100, 20 mm the point lies inside the number box, which spans x 93–199 and y 11–25 on the
  // sheet.
  EXPECT_EQ(at(100, 20), QColor(0xB0, 0xC4, 0xDE)) << "the number box";
}

TEST_F(StampaLavoroTest, PreviewAndPrintCloseTheirDialogAnnullaDoesNothing) {
  f.txtCliente->setText("Rossi Mario");
  // The preview closes its dialog and opens no print dialog.
  EXPECT_FALSE(esegui<TfrmAnteprimaLav>(f.cmdAnteprima));
  ASSERT_EQ(printing.previews.size(), 1u);
  EXPECT_EQ(printing.previews[0].pages.at(0).find("txtCliente")->text(), "Cognome e nome:  Rossi Mario");
  EXPECT_EQ(printing.previews[0].pages.at(0).find("txtCalce")->text(), kCalce);
  EXPECT_TRUE(printing.printDialogs.empty());

  // A cancelled print dialog prints nothing and the dialog closes all the same.
  printing.cancel = true;
  // The print dialog was shown once, but no PDF was printed.
  EXPECT_FALSE(esegui<TfrmStampaLav>(f.cmdStampa));
  EXPECT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_FALSE(QFile::exists(printing.printedPdf));

  for (auto [command, kind] : {std::pair{f.cmdStampa, "TfrmStampaLav"}, std::pair{f.cmdAnteprima, "TfrmAnteprimaLav"},
                               std::pair{f.cmdPDF, "TfrmCrea_PDF_Lav"}}) {
    // Dropped so that only the Annulla scripts below answer the dialogs.
    modal.scripts.clear();
    QString caption, action;
    const auto play = [&](DocumentDialog &d) {
      caption = d.windowTitle();
      action = d.btnStampa->text();
      drive::click(d.btnAnnulla);
    };
    modal.script<TfrmStampaLav>(play);
    modal.script<TfrmAnteprimaLav>(play);
    modal.script<TfrmCrea_PDF_Lav>(play);
    drive::click(command);
    EXPECT_EQ(modal.shownClasses.back(), kind);
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_FALSE(action.isEmpty());
  }
  // The counts of the earlier steps are unchanged: Annulla neither prints nor previews nor
  // exports.
  EXPECT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_EQ(printing.previews.size(), 1u);
  EXPECT_FALSE(QFile::exists(programFile(kPdf)));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StampaLavoroTest, PdfIsWrittenReadBackAndOpenedUnlessTheAnswerIsNo) {
  f.txtCliente->setText("Rossi Mario");
  // With No, the file is written but not opened, and the dialog stays open.
  messages.answerNext(MessageAnswer::No);
  EXPECT_TRUE(esegui<TfrmCrea_PDF_Lav>(f.cmdPDF)) << "after No the dialog stays open";
  const QString path = programFile(kPdf);
  EXPECT_TRUE(TestoPdf(path).contains("Cognome e nome: Rossi Mario"));
  EXPECT_TRUE(shell.opened.empty());

  f.txtCliente->setText("Bianchi Anna");
  // With the default answer the dialog closes, the same file is rewritten and it is opened.
  EXPECT_FALSE(esegui<TfrmCrea_PDF_Lav>(f.cmdPDF));
  const QString text = TestoPdf(path);
  EXPECT_TRUE(text.contains("Cognome e nome: Bianchi Anna"));
  // The second export replaced the first one's content.
  EXPECT_FALSE(text.contains("Rossi"));
  EXPECT_TRUE(text.contains(kCalce));
  const QMap<QString, QString> info = PdfFields(path);
  EXPECT_EQ(info.value("Title"), "Fattura");
  EXPECT_EQ(info.value("Subject"), "Fattura");
  EXPECT_EQ(info.value("Author"), "Velmora");
  EXPECT_EQ(info.value("Pages"), "1");
  EXPECT_EQ(shownTexts(), (std::vector<QString>{kApriPdf, kApriPdf}));
  // Both exports asked the same confirmation.
  EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Confirmation);
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(path)});
}

TEST_F(StampaLavoroTest, PdfThatCannotBeWrittenWarnsAsksNothingAndKeepsTheOldFile) {
  f.txtCliente->setText("Rossi Mario");
  // Writes the file once so that there is an old version to keep.
  esegui<TfrmCrea_PDF_Lav>(f.cmdPDF);
  const QByteArray old = FileBytes(programFile(kPdf));
  ASSERT_FALSE(old.isEmpty());
  messages.shown.clear();
  shell.opened.clear();

  f.txtCliente->setText("Bianchi Anna");
  bool open = false;
  {
    // The file is locked only inside this scope, so it can be read again afterwards.
    const ReadOnlyFile locked(programFile(kPdf));
    open = esegui<TfrmCrea_PDF_Lav>(f.cmdPDF);
    EXPECT_TRUE(locked.unchanged());
  }
  // After the failed write the dialog stays open.
  EXPECT_TRUE(open);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  // One Warning and no confirmation: a failed write does not ask to open the file.
  EXPECT_TRUE(messages.shown[0].text.startsWith(QString::fromUtf8("Attenzione: non è stato possibile creare il file PDF.")));
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_EQ(FileBytes(programFile(kPdf)), old);
}

// The detailed print: the header, the lines in the rows of their editor positions with
// their texts as the editor holds them, and the panel left open.
TEST_F(StampaLavoroTest, DetailedPrintPutsEachLineInItsRowAsTheEditorHoldsIt) {
  // Header fields that the detailed print leaves out are filled too, to show that they do not
  // appear.
  f.txtCliente->setText("Rossi Mario");
  f.txtOraAccetta->setText("09:00");
  f.txtMeccanico->setText("Luca");
  f.txtDataAccetta->setText("04/03/2020");
  drive::click(f.btnDettagli);
  const struct {
    int riga;
    const char *quant, *codice, *descrizione, *prezzo, *sconto;
  } righe[] = {{2, "2", "FLT-01", " Filtro olio ", "12,125", "10"}, {5, "1,5", "", "Manodopera", "30,00", ""}};
  for (const auto &r : righe) {
    f.txtQuant[r.riga - 1]->setText(r.quant);
    f.txtCodice[r.riga - 1]->setText(r.codice);
    f.txtDescrizione[r.riga - 1]->setText(r.descrizione);
    f.txtPrezzo[r.riga - 1]->setText(r.prezzo);
    f.txtPercSconto[r.riga - 1]->setText(r.sconto);
  }
  f.chkEs[4]->setChecked(true);
  // The editor's detail print opens only TfrmStampaDet and leaves the panel open.
  EXPECT_FALSE(esegui<TfrmStampaDet>(f.btnStampa));
  EXPECT_TRUE(f.panDettagli->isVisible());
  EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmStampaDet"});

  const PreparedPage &page = stampata();
  EXPECT_EQ(testo(page, "txtCliente"), "Cognome e nome:  Rossi Mario");
  EXPECT_EQ(testo(page, "txtDataAccetta"), "Data accettazione:  04/03/2020");
  // The acceptance and delivery dates move into the row that txtOlio shares, and txtOlio shrinks
  // to make room.
  EXPECT_EQ(page.find("txtDataAccetta")->box, QRectF(91, 96, 46.5, 4));
  EXPECT_EQ(page.find("txtDataRiconsegna")->box, QRectF(140, 96, 47.5, 4));
  EXPECT_EQ(page.find("txtOlio")->box, QRectF(2, 96, 86.8, 4));
  EXPECT_EQ(testo(page, "txtCalce"), kCalce);
  for (const char *absent : {"txtOraAccetta", "txtMeccanico", "txtLuogo", "txtStato", "txtRiconsegnato", "txtAnomalie"})
    EXPECT_EQ(page.find(absent), nullptr) << absent;

  const struct {
    const char *prefix;
    double x, width;
    Qt::Alignment alignment;
  } colonne[] = {{"txtQuant", 2.0, 16.0, Qt::AlignHCenter}, {"txtCodice", 20.2, 39.0, Qt::AlignLeft},
                 {"txtDescrizione", 61.8, 92.4, Qt::AlignLeft}, {"txtPrezzo", 156.6, 18.0, Qt::AlignRight},
                 {"txtPercSconto", 177.0, 11.0, Qt::AlignHCenter}};
  // Every one of the 20 rows has all five cells. Each name carries the row in two digits, as in
  // txtQuant01.
  for (int riga = 1; riga <= 20; ++riga)
    for (const auto &c : colonne) {
      const QString name = QStringLiteral("%1%2").arg(c.prefix).arg(riga, 2, 10, QLatin1Char('0'));
      const ReportObject *object = page.find(name);
      ASSERT_NE(object, nullptr) << name.toStdString();
      // Row 1 stands at 117,4 mm. Row 2 starts at 122, and each further row adds 5, so row 5 sits
      // at 137 and row 20 at 212.
      const double y = riga == 1 ? 117.4 : 122.0 + 5.0 * (riga - 2);
      EXPECT_EQ(object->box, QRectF(c.x, y, c.width, 4)) << name.toStdString();
      EXPECT_EQ(object->alignment & Qt::AlignHorizontal_Mask, c.alignment) << name.toStdString();
      if (riga != 2 && riga != 5) {
        EXPECT_EQ(object->text(), "") << name.toStdString();
      }
    }
  for (const auto &r : righe) {
    const auto cella = [&](const char *prefix) {
      return testo(page, QStringLiteral("%1%2").arg(prefix).arg(r.riga, 2, 10, QLatin1Char('0')).toLatin1().constData());
    };
    EXPECT_EQ(cella("txtQuant"), r.quant);
    EXPECT_EQ(cella("txtCodice"), r.codice);
    // Only the description is trimmed. The price "12,125" prints as set, with no reformatting.
    EXPECT_EQ(cella("txtDescrizione"), QString(r.descrizione).trimmed());
    EXPECT_EQ(cella("txtPrezzo"), r.prezzo);
    EXPECT_EQ(cella("txtPercSconto"), r.sconto);
  }
  const QString printed = TestoPdf(printing.printedPdf);
  for (const char *words : {"PRODOTTI E SERVIZI FORNITI", "Filtro olio", "12,125", "Manodopera", "30,00",
                            "Il calcolo degli importi totali"})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(words))) << words;
}

// Every print completes the field being typed in first: the total typed "150" prints as the
// field shows it once left, "150,00"; the detailed print likewise for a line's price.
TEST_F(StampaLavoroTest, EachPrintReadsTheFieldBeingTypedAsCompleted) {
  // Clears the field and types into it while keeping the focus, so the field is never left before
  // the print.
  const auto digita = [](Edit *field, const char *text) {
    field->setText("");
    drive::focus(field);
    drive::type(field, text);
  };
  // Each print must complete the field it finds being typed in: "150" shows as "150,00".
  digita(f.txtTotFattura, "150");
  esegui<TfrmStampaLav>(f.cmdStampa);
  digita(f.txtTotFattura, "160");
  esegui<TfrmAnteprimaLav>(f.cmdAnteprima);
  digita(f.txtTotFattura, "170");
  // The PDF dialog is answered No, so nothing is opened.
  messages.answerNext(MessageAnswer::No);
  esegui<TfrmCrea_PDF_Lav>(f.cmdPDF);
  drive::click(f.btnDettagli);
  digita(f.txtPrezzo[0], "7");
  esegui<TfrmStampaDet>(f.btnStampa);

  // The sheet print and the detailed print, plus one preview.
  ASSERT_EQ(printing.printDialogs.size(), 2u);
  ASSERT_EQ(printing.previews.size(), 1u);
  EXPECT_EQ(printing.printDialogs[0].pages.at(0).find("txtFattura")->text(),
            QString::fromUtf8(" - Importo totale: € 150,00"));
  EXPECT_EQ(printing.previews[0].pages.at(0).find("txtFattura")->text(),
            QString::fromUtf8(" - Importo totale: € 160,00"));
  EXPECT_TRUE(TestoPdf(programFile(kPdf)).contains("170,00"));
  // The line's price "7" is completed to "7,00" in the detailed print, as the total is in the
  // sheet print.
  EXPECT_EQ(printing.printDialogs[1].pages.at(0).find("txtPrezzo01")->text(), "7,00");
}

}  // namespace
