// Every document that shows a taxable total, a tax and a total shows three figures that add
// up to the cent, the same on screen after its computation, in the stored record and on the
// printed page. The lines of each document give a taxable total of 3953,725 and a total of
// 4823,5445 at 22 %: rounded apart, the tax would read 869,82 beside 3953,73 and 4823,54.
#include "common/DDTBreveRecord.h"
#include "common/DocumentoVenditaRecord.h"
#include "common/FatturaRecord.h"
#include "common/PreventivoBreveRecord.h"
#include "common/PreventivoPneRecord.h"
#include "einvoice/TfrmFattureXML.h"
#include "einvoice/TfrmStampaFat.h"
#include "registries/RegistryFixtures.h"
#include "salesdocs/StampaDDTBrevi.h"
#include "salesdocs/StampaPreventiviBrevi.h"
#include "salesdocs/StampaPreventivo.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventivi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "support/AppTest.h"
#include "support/Centesimi.h"
#include "support/ReportDoubles.h"
#include "tyres/StampaRicPne.h"
#include "tyres/TfrmRicevutePne.h"

namespace {

// A garage quote: four tyres, two alloy wheels and the labour, at 22 % where a line has a rate.
struct Riga {
  const char *quant, *descrizione, *prezzo, *iva = "22,00";
};
const std::vector<Riga> kRighe = {{"4", "Pneumatico 205/55 R16", "182,5"},
                                  {"2", "Cerchio in lega 16\"", "1250"},
                                  {"1", "Montaggio e convergenza", "723,725"}};
const QStringList kAttesi = {"3953,73", "869,81", "4823,54"};

// Taxable total, tax and total as a person reads them in each place.
struct Totali {
  QStringList mostrati, registrati, stampati;
};

class TotaliDocumentiTest : public AppTest {
protected:
  // The editor's print command, then "Stampa" in its dialog: the texts of the named
  // objects on the given page, without the bold marks and the blanks around.
  template <class Dialog>
  QStringList stampati(QAbstractButton *comando, std::size_t pagina, const QStringList &oggetti) {
    ScriptedPrintUi printing;
    modal.script<Dialog>([](Dialog &d) { drive::click(d.btnStampa); });
    drive::click(comando);
    if (printing.printDialogs.size() != 1) return {"<not printed>"};
    QStringList testi;
    for (const QString &nome : oggetti) {
      const report::ReportObject *o = printing.printDialogs[0].pages.at(pagina).find(nome);
      testi << (o ? QString(o->text()).remove("<b>").remove("</b>").trimmed() : "<none>");
    }
    return testi;
  }
  // The fields of the archive's first record.
  template <class R>
  static QStringList registrati(const char *archivio, std::initializer_list<int> campi) {
    const R scheda = LeggiScheda<R>(QString::fromLatin1(archivio), 1);
    QStringList testi;
    for (int campo : campi) testi << scheda.LeggiCampo(typename R::Campo(campo));
    return testi;
  }

  // The lines of a 50-line editor (the sales documents, the invoice), from line 1.
  template <class Editor>
  static void righe(const Editor &f, const std::vector<Riga> &righe) {
    for (std::size_t i = 0; i < righe.size(); ++i) {
      const LineaDocumento &l = f.linea(int(i) + 1);
      l.txtQuant->setText(righe[i].quant);
      l.txtDescBene->setText(QString::fromUtf8(righe[i].descrizione));
      l.txtPrezzoUni->setText(righe[i].prezzo);
      l.txtPercIva->setText(righe[i].iva);
    }
  }

  // "Calcola Totale", the save and the print of a 50-line editor: its three totals in each
  // place (the printed ones on page `pagina`, from 0).
  template <class R, class Dialog, class Editor>
  Totali calcolaSalvaStampa(Editor &f, const char *archivio, QAbstractButton *stampa, std::size_t pagina) {
    drive::click(f.btnCalcolaTotFattura);
    Totali t;
    t.mostrati = {f.lblAllImponibile->text(), f.lblAllImposta->text(), f.lblTotFattura->text()};
    drive::click(f.cmdSalva);
    t.registrati = registrati<R>(archivio, {R::AllImponibile, R::AllImposta, R::TotFattura});
    t.stampati = stampati<Dialog>(stampa, pagina, {"txtAllImponibile", "txtAllImposta", "txtTotFattura"});
    return t;
  }

  // A 50-line sales document: the required fields, the lines, "Calcola Totale", save, the back page.
  template <class Dialog>
  Totali cinquanta(LineDocumentEditor &f, const char *archivio, const char *proprio) {
    drive::activate(&f);
    for (const auto &[nome, testo] : {std::pair{"txtNumero", "12"}, {"txtData", "04/05/2026"},
                                      {"txtVenditore", "Gomme Rossi"}, {"txtCognome", "Bianchi"},
                                      {"txtNome", "Anna"}, {proprio, "Quattro pneumatici"}})
      f.campo(QString::fromLatin1(nome))->setText(QString::fromUtf8(testo));
    righe(f, kRighe);
    return calcolaSalvaStampa<TDocumentoVendita, Dialog>(f, archivio, f.cmdStampaRetro, 0);
  }

  // A 30-line document: taxable total, tax and the total with tax; the document total is
  // that same total, no line being exempt.
  template <class R, class Dialog>
  Totali trenta(LineDocumentEditorTrenta &f, const char *archivio) {
    drive::activate(&f);
    f.txtCliente->setText("Bianchi Anna");
    f.txtNumFatt->setText("7");
    f.txtData->setText("04/05/2026");
    for (std::size_t i = 0; i < kRighe.size(); ++i) {
      const LineaTrenta &l = f.linea(int(i) + 1);
      l.txtQuant->setText(kRighe[i].quant);
      l.txtDesc->setText(QString::fromUtf8(kRighe[i].descrizione));
      l.txtPrezzo->setText(kRighe[i].prezzo);
    }
    f.txtPercIva->setText("22");
    drive::click(f.cmdCalcola);
    Totali t;
    t.mostrati = {f.txtTotImponibile->text(), f.txtTotImposta->text(), f.txtTotIva->text()};
    EXPECT_EQ(f.txtTotFattura->text(), f.txtTotIva->text());
    drive::click(f.cmdSalva);
    t.registrati = registrati<R>(archivio, {R::TotImponibile, R::TotImposta, R::TotIva});
    t.stampati = stampati<Dialog>(f.cmdStampa, 0, {"txtTotImponibile", "txtTotImposta", "txtTotIva"});
    return t;
  }

  // The invoice's "Calcola Totale Fattura". A last line at a rate the settings no longer
  // offer leaves the invoice without a VAT summary, so the save and the print keep the
  // button's figures (with a summary they show its sums).
  Totali fattura() {
    TfrmFattureXML &f = *forms().frmFattureXML;
    drive::activate(&f);
    f.txtNumero->setText("00001");
    f.txtData->setText("04/05/2026");
    f.txtDenominazioneDitta->setText("Officina Rossi");
    f.txtDenominazioneCliente->setText("Bianchi Srl");
    f.btnSezioneBlu_03Click();
    std::vector<Riga> conOmaggio = kRighe;
    conOmaggio.push_back({"1", "Omaggio", "0", "7,00"});
    righe(f, conOmaggio);
    return calcolaSalvaStampa<TFattura, TfrmStampaFat>(f, ArchivioFatture, f.cmdStampa, 1);
  }
};

TEST_F(TotaliDocumentiTest, TaxableTotalAndTaxAddUpToTheTotalOnScreenInTheArchiveAndOnPaper) {
  const struct {
    const char *famiglia;
    std::function<Totali()> calcola;
  } famiglie[] = {
      {"50-line quote",
       [&] { return cinquanta<TfrmStampaPreventivo_Retro>(*forms().frmPreventivi, ArchivioPreventivi, "txtOggetto"); }},
      {"50-line transport document",
       [&] { return cinquanta<TfrmStampaDDT_Retro>(*forms().frmDDT, ArchivioDDT, "txtCausale"); }},
      {"30-line quote",
       [&] { return trenta<TPreventivoBreve, TfrmStampaPrev_PB>(*forms().frmPreventiviBrevi, ArchivioPreventiviBrevi); }},
      {"30-line transport document",
       [&] { return trenta<TDDTBreve, TfrmStampaDDT_PB>(*forms().frmDDTBrevi, ArchivioDDTBrevi); }},
      {"tyre quote",
       [&] { return trenta<TPreventivoPne, TfrmStampaRicPne>(*forms().frmRicevutePne, ArchivioPreventiviPne); }},
      {"invoice", [&] { return fattura(); }},
  };
  for (const auto &famiglia : famiglie) {
    SCOPED_TRACE(famiglia.famiglia);
    const Totali t = famiglia.calcola();
    for (const auto &[dove, figure] :
         {std::pair{"shown", t.mostrati}, {"stored", t.registrati}, {"printed", t.stampati}}) {
      SCOPED_TRACE(dove);
      EXPECT_EQ(figure, kAttesi);
      ASSERT_EQ(figure.size(), 3);
      EXPECT_TRUE(SommanoAlCentesimo(figure[0], figure[1], figure[2]));
    }
  }
}

}  // namespace
