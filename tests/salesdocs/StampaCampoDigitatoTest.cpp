// Every print, preview and PDF command of the document editors prints the field being typed
// in as completed, as if the person had left it: a price typed "1234,5" and not left prints
// as the field shows it once left, "1234,50".
#include <functional>

#include "report/Prepare.h"
#include "salesdocs/StampaDDTBrevi.h"
#include "salesdocs/StampaPreventiviBrevi.h"
#include "salesdocs/StampaPreventivo.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventivi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "support/AppTest.h"
#include "support/ReportDoubles.h"
#include "tyres/StampaRicPne.h"
#include "tyres/TfrmRicevutePne.h"
#include "ui/Application.h"

namespace {

class StampaCampoDigitatoTest : public AppTest {
protected:
  StampaCampoDigitatoTest() { Application::registerFontSubstitutes(); }
  ScriptedPrintUi printing;
};

struct Caso {
  Form *editor;
  std::function<void()> mostraCampo;  // what the person clicks to reach the field
  Edit *campo;
  const char *digitato;
  QAbstractButton *comando;
  const char *dialogo;
  Uscita uscita;
  const char *oggetto;  // the printed object that shows the field
  const char *atteso;   // its text
  const char *filePdf;  // of the PDF command
};

TEST_F(StampaCampoDigitatoTest, EachCommandPrintsTheFieldBeingTypedAsCompleted) {
  std::vector<Caso> casi;
  const auto trenta = [&](LineDocumentEditorTrenta &f, const char *stampa, const char *anteprima, const char *pdf,
                          const char *filePdf) {
    Edit *prezzo = f.linea(1).txtPrezzo;
    casi.push_back({&f, {}, prezzo, "1234,5", f.cmdStampa, stampa, Uscita::Stampa, "txtPrezzo01", "1234,50", nullptr});
    casi.push_back({&f, {}, prezzo, "1234,5", f.cmdAnteprima, anteprima, Uscita::Anteprima, "txtPrezzo01", "1234,50", nullptr});
    casi.push_back({&f, {}, prezzo, "1234,5", f.cmdPDF, pdf, Uscita::Pdf, nullptr, "1234,50", filePdf});
  };
  trenta(*forms().frmDDTBrevi, "TfrmStampaDDT_PB", "TfrmAnteprimaDDT_PB", "TfrmCrea_PDF_DDT_PB", "DDT.pdf");
  trenta(*forms().frmPreventiviBrevi, "TfrmStampaPrev_PB", "TfrmAnteprimaPrev_PB", "TfrmCrea_PDF_Prev_PB",
         "Preventivo.pdf");
  trenta(*forms().frmRicevutePne, "TfrmStampaRicPne", "TfrmAnteprimaRicPne", "TfrmCrea_PDF_RicPne",
         "Ricevuta_Pneumatici.pdf");
  const auto cinquanta = [&](LineDocumentEditor &f, const char *fronte, const char *retro) {
    casi.push_back({&f, [&f] { drive::click(f.btnCondizioni); }, f.campo("txtPrezzo"), "320", f.cmdStampaFronte, fronte,
                    Uscita::Stampa, "txtPrezzo", "320,00 ", nullptr});
    casi.push_back({&f, [&f] { drive::click(f.btnBeni); }, f.linea(1).txtPrezzoUni, "1234,5", f.cmdStampaRetro, retro,
                    Uscita::Stampa, "txtPrezzoUni01", "1234,50 ", nullptr});
  };
  cinquanta(*forms().frmPreventivi, "TfrmStampaPreventivo_Fronte", "TfrmStampaPreventivo_Retro");
  cinquanta(*forms().frmDDT, "TfrmStampaDDT_Fronte", "TfrmStampaDDT_Retro");

  for (const Caso &caso : casi) {
    SCOPED_TRACE(caso.dialogo);
    drive::activate(caso.editor);
    if (caso.mostraCampo) caso.mostraCampo();
    caso.campo->setText(QString());
    drive::focus(caso.campo);
    drive::type(caso.campo, QString::fromLatin1(caso.digitato));
    modal.scripts[QString::fromLatin1(caso.dialogo)] = [](Form &d) {
      drive::click(static_cast<DocumentDialog &>(d).btnStampa);
    };
    messages.answerNext(MessageAnswer::No);  // the PDF is not opened
    printing.printDialogs.clear();
    printing.previews.clear();
    drive::click(caso.comando);

    ASSERT_EQ(modal.shownClasses.back(), caso.dialogo);
    EXPECT_EQ(caso.campo->text().trimmed(), QString::fromLatin1(caso.atteso).trimmed()) << "the field completed";
    if (caso.uscita == Uscita::Pdf) {
      EXPECT_TRUE(PdfText(programFile(caso.filePdf)).contains(caso.atteso));
      continue;
    }
    const std::vector<report::PreparedReport> &stampati =
        caso.uscita == Uscita::Stampa ? printing.printDialogs : printing.previews;
    ASSERT_EQ(stampati.size(), 1u);
    const report::ReportObject *oggetto = stampati[0].pages.at(0).find(caso.oggetto);
    ASSERT_TRUE(oggetto);
    EXPECT_EQ(oggetto->text(), QString::fromLatin1(caso.atteso));
  }
}

}  // namespace
