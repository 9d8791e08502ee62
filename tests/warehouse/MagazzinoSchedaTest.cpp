// The warehouse editor's card (print and Articolo.pdf), Duplica, the archive failure
// as a warning, and the hints of its own buttons.
#include <QFile>

#include "app/Forms.h"
#include "common/ArticoloRecord.h"
#include "common/Clock.h"
#include "dialogs/InfoDialogs.h"
#include "registries/RegistryFixtures.h"
#include "support/AppTest.h"
#include "support/ReportDoubles.h"
#include "ui/Application.h"
#include "warehouse/TfrmMagazzino.h"

namespace {

using A = ArticoloFields;

// Fixture that gives each test the warehouse editor from forms(), already activated, with font
// substitutes registered and the clock fixed, so anything the form reads from the clock is the
// same in every run.
class MagazzinoSchedaTest : public AppTest {
protected:
  MagazzinoSchedaTest() : f(*forms().frmMagazzino) {
    Application::registerFontSubstitutes();
    Clock::setForTests([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); });
    drive::activate(&f);
  }
  TfrmMagazzino &f;
  // Records each print dialog the form opens, together with its prepared pages; setting cancel
  // makes the dialog be cancelled.
  ScriptedPrintUi printing;
};

TEST_F(MagazzinoSchedaTest, CardShowsTheScreenAndPdfIsArticoloPdf) {
  f.txtCodice->setText("FO-1");
  f.txtSottoscorta->setText("5");
  f.memOnde->setText("2");
  f.txtNote->setText("scaffale B");
  // The cancelled dialog is still recorded with its prepared pages, so the card can be checked
  // without printing anything.
  printing.cancel = true;
  drive::click(f.cmdStampa);
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const report::PreparedPage &page = printing.printDialogs[0].pages.at(0);
  EXPECT_EQ(page.find("txtTitolo")->text(), "SCHEDA ARTICOLO");
  // Each row pairs the caption control titCampoNN with the value control txtCampoNN on the first
  // page; only four of the card's rows are checked.
  const struct {
    const char *row, *label, *value;
  } rows[] = {{"01", "Codice articolo:", "FO-1"}, {"15", "Preavviso sottoscorta:", "5"},
              {"23", "Onde nere pneumatici:", "2"}, {"24", "Note:", "scaffale B"}};
  for (const auto &r : rows) {
    EXPECT_EQ(page.find(QString("titCampo") + r.row)->text(), QString::fromUtf8(r.label));
    EXPECT_EQ(page.find(QString("txtCampo") + r.row)->text(), r.value);
  }

  // No is queued as the answer to the next question the PDF export asks; with that answer the
  // shell opens nothing, as the last check expects.
  messages.answerNext(MessageAnswer::No);
  drive::click(f.cmdPDF);
  EXPECT_TRUE(PdfText(programFile("Articolo.pdf")).contains("scaffale B"));
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(MagazzinoSchedaTest, DuplicaDropsAttachmentsAndFolderLabelsAndSaveAppendsTheCopy) {
  // Seeds the archive with one article that has an attachment, its description, a folder and a
  // folder description, all of which Duplica must clear.
  AccodaSchede<TArticolo>(ArchivioMagazzino, {{{A::Codice, "FO-1"},
                                               {A::File01, "foto.jpg"},
                                               {A::Desc01, "foto"},
                                               {A::Cartella, "c"},
                                               {A::CartellaDesc, "d"}}});
  drive::click(f.cmdPrimo);
  EXPECT_EQ(f.lblCartella->text(), "c");
  // After Duplica, the attachment, folder and position labels are empty while the code stays, so
  // the next save treats the form as a new record.
  drive::click(f.cmdDuplica);
  for (QLabel *label : {f.lblFile01, f.lblDesc01, f.lblCartella, f.lblCartellaDesc, f.lblPosizione})
    EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
  EXPECT_EQ(f.txtCodice->text(), "FO-1");
  // The save appends the copy as record 2; record 1 must keep its folder label.
  drive::click(f.cmdSalva);
  const TArticolo copia = LeggiScheda<TArticolo>(ArchivioMagazzino, 2);
  EXPECT_EQ(copia.LeggiCampo(A::Codice), "FO-1");
  EXPECT_EQ(copia.LeggiCampo(A::File01), "");
  EXPECT_EQ(copia.LeggiCampo(A::Cartella), "");
  EXPECT_EQ(LeggiScheda<TArticolo>(ArchivioMagazzino, 1).LeggiCampo(A::Cartella), "c");
}

TEST_F(MagazzinoSchedaTest, ArchiveFailureIsAWarning) {
  // A directory with the archive's name makes opening the archive fail, which must show one
  // warning and nothing else.
  ASSERT_TRUE(QDir(folder.path()).mkdir(ArchivioMagazzino));  // a folder where the archive should be
  f.txtCodice->setText("FO-1");
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages.shown[0].text, ArchiveFailureMessage);
}

TEST_F(MagazzinoSchedaTest, HintsOfTheWarehouseButtons) {
  // Hover events reach only visible widgets, so the form is shown and sized before hovering.
  f.showNormal();
  f.resize(1100, 800);  // the whole command column in view
  QApplication::processEvents();
  const struct {
    QWidget *control;
    const char *hint;
  } hints[] = {
      {f.cmdWeb, "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
      {f.cmdSottoscorta, "Visualizza l'elenco dei materiali in esaurimento."},
      {f.btnAggiungi, "Aggiorna la giacenza aggiungendo una certa quantità."},
      {f.btnSottrai, "Aggiorna la giacenza sottraendo una certa quantità."},
      {f.btnPneumatici, "Indica i dati relativi agli pneumatici."},
      {f.impFornitore, "Importa i dati dall'archivio anagrafico dei Fornitori."},
      {f.btnCalcola, "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
      {f.btnValore, "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
  };
  for (const auto &h : hints) {
    // Hovering a control writes its hint into panInfo, which is read back after each hover.
    drive::hover(h.control);
    EXPECT_EQ(f.panInfo->text(), QString::fromUtf8(h.hint));
  }
}

TEST_F(MagazzinoSchedaTest, HelpOpensTheWarehousePage) {
  QString title, text;
  // The script runs when the next TfrmGuida dialog opens; it copies the dialog's text and closes
  // it, so the click returns.
  modal.script<TfrmGuida>([&](TfrmGuida &d) {
    title = d.lblTitolo->text();
    text = d.txtGuida->toPlainText();
    d.close();
  });
  drive::click(f.cmdGuida);
  EXPECT_EQ(title, "Applicazione Magazzino Autoricambi.");
  EXPECT_TRUE(text.contains("Tipologia")) << text.toStdString();
}

}  // namespace
