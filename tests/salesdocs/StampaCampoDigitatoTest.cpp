// Every print, preview and PDF command of the document editors prints the field being typed
// in as completed, as if the person had left it: a price typed "1234,5" and not left prints
// as the field shows it once left, "1234,50". And each computes the document first, as its
// save does: a line changed after "Calcola" prints with its amount and the totals of the
// lines shown, never with the old totals or none; a value that is no number stops the
// command with the computation's own warning, and nothing is printed.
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

// The print commands of the document editors, each run as a person runs it.
class StampaComandoTest : public AppTest {
protected:
  StampaComandoTest() { Application::registerFontSubstitutes(); }
  // Clicks the editor's command and, in the dialog of that class, its action button; a
  // PDF written is not opened. The doubles then hold only what this command printed.
  void esegui(QAbstractButton *comando, const char *dialogo) {
    modal.scripts[QString::fromLatin1(dialogo)] = [](Form &d) {
      drive::click(static_cast<DocumentDialog &>(d).btnStampa);
    };
    messages.answerNext(MessageAnswer::No);
    printing.printDialogs.clear();
    printing.previews.clear();
    drive::click(comando);
  }
  // Every editor with the classes of its dialogs: the thirty-line ones' print, preview and
  // PDF (with its file), the 50-line ones' front and back page.
  struct Trenta {
    LineDocumentEditorTrenta &f;
    const char *stampa, *anteprima, *pdf, *filePdf;
  };
  struct Cinquanta {
    LineDocumentEditor &f;
    const char *fronte, *retro;
  };
  static std::vector<Trenta> EditoriTrenta() {
    return {{*forms().frmDDTBrevi, "TfrmStampaDDT_PB", "TfrmAnteprimaDDT_PB", "TfrmCrea_PDF_DDT_PB", "DDT.pdf"},
            {*forms().frmPreventiviBrevi, "TfrmStampaPrev_PB", "TfrmAnteprimaPrev_PB", "TfrmCrea_PDF_Prev_PB",
             "Preventivo.pdf"},
            {*forms().frmRicevutePne, "TfrmStampaRicPne", "TfrmAnteprimaRicPne", "TfrmCrea_PDF_RicPne",
             "Ricevuta_Pneumatici.pdf"}};
  }
  static std::vector<Cinquanta> EditoriCinquanta() {
    return {{*forms().frmPreventivi, "TfrmStampaPreventivo_Fronte", "TfrmStampaPreventivo_Retro"},
            {*forms().frmDDT, "TfrmStampaDDT_Fronte", "TfrmStampaDDT_Retro"}};
  }
  ScriptedPrintUi printing;
};

using StampaCampoDigitatoTest = StampaComandoTest;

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
  for (const Trenta &e : EditoriTrenta()) trenta(e.f, e.stampa, e.anteprima, e.pdf, e.filePdf);
  const auto cinquanta = [&](LineDocumentEditor &f, const char *fronte, const char *retro) {
    casi.push_back({&f, [&f] { drive::click(f.btnCondizioni); }, f.campo("txtPrezzo"), "320", f.cmdStampaFronte, fronte,
                    Uscita::Stampa, "txtPrezzo", "320,00 ", nullptr});
    casi.push_back({&f, [&f] { drive::click(f.btnBeni); }, f.linea(1).txtPrezzoUni, "1234,5", f.cmdStampaRetro, retro,
                    Uscita::Stampa, "txtPrezzoUni01", "1234,50 ", nullptr});
  };
  for (const Cinquanta &e : EditoriCinquanta()) cinquanta(e.f, e.fronte, e.retro);

  for (const Caso &caso : casi) {
    SCOPED_TRACE(caso.dialogo);
    drive::activate(caso.editor);
    if (caso.mostraCampo) caso.mostraCampo();
    caso.campo->setText(QString());
    drive::focus(caso.campo);
    drive::type(caso.campo, QString::fromLatin1(caso.digitato));
    esegui(caso.comando, caso.dialogo);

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

// One print command of one editor, with the line 1 it computes and the totals it shows.
struct CasoCalcolo {
  Form *editor;
  Edit *quant, *prezzo;
  std::function<void()> righe;  // the goods shown, the rate set (line 1 filled by the test)
  QAbstractButton *calcola;
  std::vector<QLabel *> totali;  // as shown: taxable, tax, then the rest
  QAbstractButton *comando;
  const char *dialogo;
  Uscita uscita;
  QStringList stampati;  // the printed totals (none on a front page)
  const char *filePdf;   // of the PDF command
};

class StampaCalcolataTest : public StampaComandoTest {
protected:
  StampaCalcolataTest() {
    const auto trenta = [&](LineDocumentEditorTrenta &f, const char *stampa, const char *anteprima, const char *pdf,
                            const char *filePdf) {
      const CasoCalcolo base{&f,
                             f.linea(1).txtQuant,
                             f.linea(1).txtPrezzo,
                             [&f] { f.txtPercIva->setText("22"); },
                             f.cmdCalcola,
                             {f.txtTotImponibile, f.txtTotImposta, f.txtTotIva, f.txtTotEsente, f.txtTotFattura},
                             f.cmdStampa,
                             stampa,
                             Uscita::Stampa,
                             {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"},
                             nullptr};
      casi.push_back(base);
      CasoCalcolo altro = base;
      altro.comando = f.cmdAnteprima, altro.dialogo = anteprima, altro.uscita = Uscita::Anteprima;
      casi.push_back(altro);
      altro.comando = f.cmdPDF, altro.dialogo = pdf, altro.uscita = Uscita::Pdf, altro.filePdf = filePdf;
      casi.push_back(altro);
    };
    for (const Trenta &e : EditoriTrenta()) trenta(e.f, e.stampa, e.anteprima, e.pdf, e.filePdf);
    const auto cinquanta = [&](LineDocumentEditor &f, const char *fronte, const char *retro) {
      const CasoCalcolo base{&f,
                             f.linea(1).txtQuant,
                             f.linea(1).txtPrezzoUni,
                             [&f] {
                               drive::click(f.btnBeni);
                               f.linea(1).txtPercIva->setText("22,00");
                             },
                             f.btnCalcolaTotFattura,
                             {f.lblAllImponibile, f.lblAllImposta, f.lblTotFattura},
                             f.cmdStampaRetro,
                             retro,
                             Uscita::Stampa,
                             {"txtAllImponibile", "txtAllImposta", "txtTotFattura"},
                             nullptr};
      casi.push_back(base);
      CasoCalcolo fronteCaso = base;
      fronteCaso.comando = f.cmdStampaFronte, fronteCaso.dialogo = fronte, fronteCaso.stampati = {};
      casi.push_back(fronteCaso);
    };
    for (const Cinquanta &e : EditoriCinquanta()) cinquanta(e.f, e.fronte, e.retro);
  }

  // A computed document whose line 1 then had its quantity typed anew, "Calcola" not pressed.
  void lineaCambiata(const CasoCalcolo &caso) {
    drive::activate(caso.editor);
    caso.righe();
    caso.quant->setText("2");
    caso.prezzo->setText("105");
    drive::click(caso.calcola);
    drive::focus(caso.quant);
    caso.quant->selectAll();
    drive::type(caso.quant, "3");
  }
  static QStringList testi(const std::vector<QLabel *> &labels) {
    QStringList texts;
    for (const QLabel *label : labels) texts << label->text();
    return texts;
  }

  std::vector<CasoCalcolo> casi;
};

// 3 x 105 at 22 %: 315,00 taxable, 69,30 tax, 384,30 with it; nothing exempt.
const QStringList kCalcolati = {"315,00", "69,30", "384,30"};

TEST_F(StampaCalcolataTest, AChangedLineEmptiesEveryTotalAndEachCommandPrintsTheTotalsOfTheLinesShown) {
  for (const CasoCalcolo &caso : casi) {
    SCOPED_TRACE(caso.dialogo);
    lineaCambiata(caso);
    for (const QString &totale : testi(caso.totali))
      EXPECT_TRUE(totale.isEmpty() || totale == "---") << "stale total shown: " << totale.toStdString();

    esegui(caso.comando, caso.dialogo);

    ASSERT_FALSE(modal.shownClasses.empty());
    EXPECT_EQ(modal.shownClasses.back(), caso.dialogo);
    const QStringList mostrati = testi(caso.totali);
    EXPECT_EQ(mostrati.mid(0, 3), kCalcolati) << "taxable, tax, and the total or the total with tax";
    EXPECT_EQ(mostrati.last(), "384,30");
    if (caso.uscita == Uscita::Pdf) {
      const QString pdf = PdfText(programFile(caso.filePdf));
      for (const QString &totale : kCalcolati) EXPECT_TRUE(pdf.contains(totale)) << totale.toStdString();
      continue;
    }
    const std::vector<report::PreparedReport> &stampati =
        caso.uscita == Uscita::Stampa ? printing.printDialogs : printing.previews;
    ASSERT_EQ(stampati.size(), 1u);
    for (int i = 0; i < caso.stampati.size(); ++i) {
      const report::ReportObject *oggetto = stampati[0].pages.at(0).find(caso.stampati[i]);
      ASSERT_TRUE(oggetto) << caso.stampati[i].toStdString();
      EXPECT_EQ(QString(oggetto->text()).remove("<b>").remove("</b>").trimmed(), mostrati[i])
          << caso.stampati[i].toStdString();
    }
  }
  EXPECT_TRUE(messages.shown.size() == 3u) << "only the three questions about opening the PDF";
}

// A price that is no number (as a stored document may hold it) stops every command with
// the warning "Calcola" gives, at the field; no dialog opens and nothing is printed.
TEST_F(StampaCalcolataTest, ANonNumberStopsEachCommandWithTheComputationsWarning) {
  for (const CasoCalcolo &caso : casi) {
    SCOPED_TRACE(caso.dialogo);
    drive::activate(caso.editor);
    caso.righe();
    if (QWidget *campo = QApplication::focusWidget()) campo->clearFocus();  // nothing rounds the price
    caso.quant->setText("2");
    caso.prezzo->setText("1,2,3");
    messages.shown.clear();
    drive::click(caso.calcola);
    ASSERT_EQ(messages.shown.size(), 1u);
    const ShownMessage avviso = messages.shown[0];
    // Leaving the field would round the text it was taken to; the stored value comes back.
    caso.prezzo->clearFocus();
    caso.prezzo->setText("1,2,3");

    messages.shown.clear();
    modal.shownClasses.clear();
    printing.printDialogs.clear();
    printing.previews.clear();
    if (caso.filePdf) QFile::remove(programFile(caso.filePdf));
    drive::click(caso.comando);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, avviso.text);
    EXPECT_TRUE(modal.shownClasses.empty());
    EXPECT_TRUE(printing.printDialogs.empty());
    EXPECT_TRUE(printing.previews.empty());
    if (caso.filePdf) {
      EXPECT_FALSE(QFile::exists(programFile(caso.filePdf)));
    }
    EXPECT_EQ(QApplication::focusWidget(), caso.prezzo);
  }
}

}  // namespace
