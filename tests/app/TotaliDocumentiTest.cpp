// Every document that shows a taxable total, a tax and a total totals its lines per VAT
// rate as the invoice's summary does: the figures add up to the cent, each tax is its rate
// applied, and they are the same on screen after the computation, in the stored record and
// on the printed page. The garage quote's lines give a taxable total of 3953,725 at 22 %:
// 3953,73, a tax of 869,82 (22 % of it, never the total less the taxable) and 4823,55.
#include <QFile>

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
  const char *quant, *descrizione, *prezzo, *iva = "22,00", *esenz = "";
  bool esente = false;  // a thirty-line document's exempt line
};
const std::vector<Riga> kRighe = {{"4", "Pneumatico 205/55 R16", "182,5"},
                                  {"2", "Cerchio in lega 16\"", "1250"},
                                  {"1", "Montaggio e convergenza", "723,725"}};
const QStringList kAttesi = {"3953,73", "869,82", "4823,55"};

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
      l.txtEsenz->setText(righe[i].esenz);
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
  Totali cinquanta(LineDocumentEditor &f, const char *archivio, const char *proprio,
                   const std::vector<Riga> &linee = kRighe) {
    drive::activate(&f);
    QFile::remove(programFile(archivio));
    f.AzzeraScheda();
    for (const auto &[nome, testo] : {std::pair{"txtNumero", "12"}, {"txtData", "04/05/2026"},
                                      {"txtVenditore", "Gomme Rossi"}, {"txtCognome", "Bianchi"},
                                      {"txtNome", "Anna"}, {proprio, "Quattro pneumatici"}})
      f.campo(QString::fromLatin1(nome))->setText(QString::fromUtf8(testo));
    righe(f, linee);
    return calcolaSalvaStampa<TDocumentoVendita, Dialog>(f, archivio, f.cmdStampaRetro, 0);
  }

  // A 30-line document at rate `iva`: its five totals (taxable, tax, total with tax, exempt,
  // document total) in each place.
  template <class R, class Dialog>
  Totali trenta(LineDocumentEditorTrenta &f, const char *archivio, const std::vector<Riga> &linee = kRighe,
                const char *iva = "22") {
    drive::activate(&f);
    QFile::remove(programFile(archivio));
    f.AzzeraScheda();
    f.txtCliente->setText("Bianchi Anna");
    f.txtNumFatt->setText("7");
    f.txtData->setText("04/05/2026");
    for (std::size_t i = 0; i < linee.size(); ++i) {
      const LineaTrenta &l = f.linea(int(i) + 1);
      l.txtQuant->setText(linee[i].quant);
      l.txtDesc->setText(QString::fromUtf8(linee[i].descrizione));
      l.txtPrezzo->setText(linee[i].prezzo);
      l.chkEs->setChecked(linee[i].esente);
    }
    f.txtPercIva->setText(iva);
    drive::click(f.cmdCalcola);
    Totali t;
    t.mostrati = {f.txtTotImponibile->text(), f.txtTotImposta->text(), f.txtTotIva->text(), f.txtTotEsente->text(),
                  f.txtTotFattura->text()};
    drive::click(f.cmdSalva);
    t.registrati = registrati<R>(archivio, {R::TotImponibile, R::TotImposta, R::TotIva, R::TotEsente, R::TotFattura});
    t.stampati = stampati<Dialog>(f.cmdStampa, 0,
                                  {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"});
    return t;
  }

  // The expected figures on screen, in the record and on paper; the taxable total and the
  // tax add up to the total (with tax) in each place.
  static void ovunque(const Totali &t, const QStringList &attesi) {
    for (const auto &[dove, figure] :
         {std::pair{"shown", t.mostrati}, {"stored", t.registrati}, {"printed", t.stampati}}) {
      SCOPED_TRACE(dove);
      EXPECT_EQ(figure, attesi);
      ASSERT_GE(figure.size(), 3);
      EXPECT_TRUE(SommanoAlCentesimo(figure[0], figure[1], figure[2]));
    }
  }

  // The invoice's "Calcola Totale Fattura". A last line at a rate the settings no longer
  // offer leaves the invoice without a VAT summary, so the save and the print keep the
  // button's figures (with a summary they show its sums).
  Totali fattura(const std::vector<Riga> &linee = kRighe) {
    TfrmFattureXML &f = *forms().frmFattureXML;
    drive::activate(&f);
    QFile::remove(programFile(ArchivioFatture));
    f.AzzeraScheda();
    f.txtNumero->setText("00001");
    f.txtData->setText("04/05/2026");
    f.txtDenominazioneDitta->setText("Officina Rossi");
    f.txtDenominazioneCliente->setText("Bianchi Srl");
    f.btnSezioneBlu_03Click();
    std::vector<Riga> conOmaggio = linee;
    conOmaggio.push_back({"1", "Omaggio", "0", "7,00"});
    righe(f, conOmaggio);
    return calcolaSalvaStampa<TFattura, TfrmStampaFat>(f, ArchivioFatture, f.cmdStampa, 1);
  }
};

TEST_F(TotaliDocumentiTest, TaxableTotalAndTaxAddUpToTheTotalOnScreenInTheArchiveAndOnPaper) {
  const QStringList attesiTrenta = kAttesi + QStringList{"0,00", "4823,55"};
  const struct {
    const char *famiglia;
    std::function<Totali()> calcola;
    QStringList attesi;
  } famiglie[] = {
      {"50-line quote",
       [&] { return cinquanta<TfrmStampaPreventivo_Retro>(*forms().frmPreventivi, ArchivioPreventivi, "txtOggetto"); },
       kAttesi},
      {"50-line transport document",
       [&] { return cinquanta<TfrmStampaDDT_Retro>(*forms().frmDDT, ArchivioDDT, "txtCausale"); }, kAttesi},
      {"30-line quote",
       [&] { return trenta<TPreventivoBreve, TfrmStampaPrev_PB>(*forms().frmPreventiviBrevi, ArchivioPreventiviBrevi); },
       attesiTrenta},
      {"30-line transport document",
       [&] { return trenta<TDDTBreve, TfrmStampaDDT_PB>(*forms().frmDDTBrevi, ArchivioDDTBrevi); }, attesiTrenta},
      {"tyre quote",
       [&] { return trenta<TPreventivoPne, TfrmStampaRicPne>(*forms().frmRicevutePne, ArchivioPreventiviPne); },
       attesiTrenta},
      {"invoice", [&] { return fattura(); }, kAttesi},
  };
  for (const auto &famiglia : famiglie) {
    SCOPED_TRACE(famiglia.famiglia);
    ovunque(famiglia.calcola(), famiglia.attesi);
  }
}

// Several rates, lines at rate 0 or exempt: each family totals them per rate, each rate's
// taxable and tax rounded to the cent, and shows, stores and prints those sums.
TEST_F(TotaliDocumentiTest, EveryFamilyTotalsPerRateWithExemptLinesAndRateZero) {
  // 18,485 at 10 % (tax 1,8485), 0,125 at 22 % (tax 0,0275), 5 at rate 0 (nature N2.2).
  const std::vector<Riga> treAliquote = {{"1", "Ricambio", "18,485", "10,00"},
                                         {"1", "Minuteria", "0,125", "22,00"},
                                         {"1", "Bollo auto", "5", "", "N2.2"}};
  const QStringList attesiTreAliquote = {"23,62", "1,88", "25,50"};
  // Rate 0 only: 1,004 and 0,004, one sum of 1,008.
  const std::vector<Riga> soloZero = {{"1", "Voce esente", "1,004", "", "N2.2"}, {"1", "Resto", "0,004", "", "N2.2"}};
  const QStringList attesiSoloZero = {"1,01", "0,00", "1,01"};
  // A thirty-line page: 0,125 taxable and 10,005 exempt at 22 %; 1,004 taxable and 0,004
  // exempt at rate 0 (no tax, whatever the cents).
  const std::vector<Riga> conEsente = {{"1", "Minuteria", "0,125"}, {"1", "Smaltimento", "10,005", "", "", true}};
  const QStringList attesiConEsente = {"0,13", "0,03", "0,16", "10,01", "10,17"};
  const std::vector<Riga> aliquotaZero = {{"1", "Voce", "1,004"}, {"1", "Resto", "0,004", "", "", true}};
  const QStringList attesiAliquotaZero = {"1,00", "0,00", "1,00", "0,00", "1,00"};

  const struct {
    const char *caso;
    std::function<Totali()> calcola;
    QStringList attesi;
  } casi[] = {
      {"50-line quote, three rates",
       [&] {
         return cinquanta<TfrmStampaPreventivo_Retro>(*forms().frmPreventivi, ArchivioPreventivi, "txtOggetto",
                                                      treAliquote);
       },
       attesiTreAliquote},
      {"50-line transport document, rate 0 only",
       [&] { return cinquanta<TfrmStampaDDT_Retro>(*forms().frmDDT, ArchivioDDT, "txtCausale", soloZero); },
       attesiSoloZero},
      {"50-line transport document, three rates",
       [&] { return cinquanta<TfrmStampaDDT_Retro>(*forms().frmDDT, ArchivioDDT, "txtCausale", treAliquote); },
       attesiTreAliquote},
      {"invoice, three rates", [&] { return fattura(treAliquote); }, attesiTreAliquote},
      {"invoice, rate 0 only", [&] { return fattura(soloZero); }, attesiSoloZero},
      {"30-line quote at 22 % with an exempt line",
       [&] {
         return trenta<TPreventivoBreve, TfrmStampaPrev_PB>(*forms().frmPreventiviBrevi, ArchivioPreventiviBrevi,
                                                            conEsente);
       },
       attesiConEsente},
      {"30-line transport document at rate 0 with an exempt line",
       [&] { return trenta<TDDTBreve, TfrmStampaDDT_PB>(*forms().frmDDTBrevi, ArchivioDDTBrevi, aliquotaZero, "0"); },
       attesiAliquotaZero},
      {"tyre quote at 22 % with an exempt line",
       [&] {
         return trenta<TPreventivoPne, TfrmStampaRicPne>(*forms().frmRicevutePne, ArchivioPreventiviPne, conEsente);
       },
       attesiConEsente},
      {"tyre quote at rate 0 with an exempt line",
       [&] {
         return trenta<TPreventivoPne, TfrmStampaRicPne>(*forms().frmRicevutePne, ArchivioPreventiviPne, aliquotaZero,
                                                         "0");
       },
       attesiAliquotaZero},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.caso);
    ovunque(c.calcola(), c.attesi);
  }
}

}  // namespace
