// One total for one invoice: the lines are totalled per rate and nature as the summary
// does (tax per rate on the rate's taxable, to the cent), so "Calcola Totale Fattura", the
// save, the print, the summary and the file all show the sums of those rows, never the
// sum of the rounded line totals. An invoice made from a quote shows the quote's totals.
#include "FileXmlFixture.h"
#include "common/DocumentoVenditaRecord.h"
#include "common/Numbers.h"
#include "einvoice/TfrmImportaDocumenti.h"
#include "einvoice/TfrmStampaFat.h"
#include "registries/RegistryFixtures.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/TfrmPreventivi.h"
#include "support/ReportDoubles.h"

namespace {

using ControlloFileXml::Valori;

struct Riga {
  const char *quant, *prezzo, *sconto, *iva, *esenz;
};

class TotaleFatturaTest : public FileXmlFixture {
protected:
  void righe(const std::vector<Riga> &righe) {
    for (int n = 1; n <= FatturaCampi::Linee; ++n) linea(n, "", "", "", "");
    for (std::size_t i = 0; i < righe.size(); ++i) {
      const Riga &r = righe[i];
      const int n = int(i) + 1;
      linea(n, r.quant, QStringLiteral("Voce %1").arg(n), r.prezzo, r.iva, r.esenz, r.sconto);
    }
  }
  // A new invoice with these lines, no archive, its lines on screen.
  void nuova(const std::vector<Riga> &linee) {
    QFile::remove(archivio());
    f.AzzeraScheda();
    valida();
    f.btnSezioneBlu_03Click();
    righe(linee);
  }
  // The stored invoice's field.
  QString registrato(FatturaFields::Campo campo) const {
    TArchivio file(ArchivioFatture, TFattura::Size);
    TFattura record;
    if (!file.ApriArchivio() || !file.LeggiScheda(1, record)) return "<unreadable>";
    file.ChiudiArchivio();
    return record.LeggiCampo(campo);
  }
  // "Stampa", then "Stampa" in its dialog: the total on the printed page.
  QString totaleStampato() {
    ScriptedPrintUi printing;
    modal.script<TfrmStampaFat>([](TfrmStampaFat &d) { drive::click(d.btnStampa); });
    drive::click(f.cmdStampa);
    if (printing.printDialogs.size() != 1) return "<not printed>";
    const report::ReportObject *totale = printing.printDialogs[0].pages.at(1).find("txtTotFattura");
    return totale ? totale->text().trimmed() : "<none>";
  }
};

// Line totals that round apart from their rate rows: the button, the save, the print, the
// file and the summary all show what the rows give.
TEST_F(TotaleFatturaTest, EveryPlaceShowsTheSumOfTheSummaryRows) {
  struct Caso {
    const char *nome;
    std::vector<Riga> righe;
    const char *bollo;
    const char *imponibile, *imposta, *totale;    // the sums of the summary rows
  };
  const Caso casi[] = {
      {"six garage lines: parts with four decimals at 22%, one at 10%",
       {{"1", "38,50", "", "22,00", ""},
        {"1", "99,00", "", "22,00", ""},
        {"1", "4,462", "", "22,00", ""},
        {"1", "140,8345", "", "22,00", ""},
        {"1", "25,00", "", "22,00", ""},
        {"1", "113,575", "", "10,00", ""}},
       "", "421,38", "79,08", "500,46"},
      {"two half cents, one per rate",
       {{"1", "1,25", "", "10,00", ""}, {"1", "2,50", "", "5,00", ""}},
       "", "3,75", "0,26", "4,01"},
      {"rows below the lines",
       {{"1", "10,004", "", "22,00", ""}, {"1", "10,004", "", "10,00", ""}},
       "", "20,00", "3,20", "23,20"},
      {"labour by the hour with a discount, a flat-rate line and stamp duty (not in the total)",
       {{"2,5", "32,50", "12,5", "22,00", ""}, {"1", "13,334", "", "", "N2.2"}},
       "2,00", "84,42", "15,64", "100,06"},
      {"lines and rows agree",
       {{"2", "10,00", "", "22,00", ""}},
       "", "20,00", "4,40", "24,40"},
  };
  for (const Caso &c : casi) {
    SCOPED_TRACE(c.nome);
    nuova(c.righe);
    f.txtImportoBollo->setText(c.bollo);

    drive::click(f.btnCalcolaTotFattura);
    EXPECT_EQ(f.lblAllImponibile->text(), c.imponibile);
    EXPECT_EQ(f.lblAllImposta->text(), c.imposta);
    EXPECT_EQ(f.lblTotFattura->text(), c.totale);

    drive::click(f.cmdSalva);
    ASSERT_EQ(f.lblPosizione->text(), "1");
    EXPECT_EQ(registrato(FatturaFields::TotFattura), c.totale);
    EXPECT_EQ(registrato(FatturaFields::AllImposta), c.imposta);
    EXPECT_EQ(registrato(FatturaFields::AllImponibile), c.imponibile);
    EXPECT_EQ(totaleStampato(), c.totale);

    messages.shown.clear();
    const QByteArray xml = crea();
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(ControlloFileXml::ErroriSchema(xml), "");
    EXPECT_EQ(ControlloFileXml::ErroriAritmetica(xml), QStringList());
    EXPECT_EQ(ControlloFileXml::ErroreTotaleDocumento(xml), "");
    EXPECT_EQ(Valori(xml, "ImportoTotaleDocumento"), QStringList{QString(c.totale).replace(QLatin1Char(','), QLatin1Char('.'))});
    EXPECT_EQ(f.lblTotFattura->text(), c.totale);
    EXPECT_EQ(f.txtTotDocumento->text(), c.totale);
    EXPECT_EQ(f.lblAllImposta->text(), c.imposta);
    EXPECT_EQ(f.lblAllImponibile->text(), c.imponibile);

    // The summary's own run shows the same figures.
    f.btnSezioneBlu_04Click();
    drive::click(f.btnRiepilogo);
    EXPECT_EQ(f.txtTotDocumento->text(), c.totale);
    EXPECT_EQ(f.txtTotImponibile->text(), c.imponibile);
    EXPECT_EQ(f.txtTotImposta->text(), c.imposta);
    EXPECT_EQ(f.lblTotFattura->text(), c.totale);
  }
}

// A line that falls in no summary row (a rate the settings no longer offer) leaves the
// invoice without a summary: the save stores the lines' totals, per rate as ever.
TEST_F(TotaleFatturaTest, WithoutASummaryTheSaveKeepsTheLinesTotal) {
  righe({{"1", "10,004", "", "22,00", ""}, {"1", "10,004", "", "7,00", ""}});
  drive::click(f.cmdSalva);
  ASSERT_EQ(f.lblPosizione->text(), "1");
  EXPECT_EQ(registrato(FatturaFields::TotFattura), "22,90");
  EXPECT_EQ(registrato(FatturaFields::AllImposta), "2,90");
  EXPECT_EQ(f.lblTotFattura->text(), "22,90");
}

// The garage quote (4 x 182,5, 2 x 1250 and 1 x 723,725 at 22 %) typed, computed and saved
// in the quote editor, then imported into the invoice ("P"): the quote, the invoice's
// lines tab, its VAT summary, its record, its page and its file all give 3953,73 /
// 869,82 / 4823,55, and 869,82 is 22 % of 3953,73.
TEST_F(TotaleFatturaTest, AnInvoiceMadeFromAQuoteShowsTheQuotesFigures) {
  const QStringList attesi{"3953,73", "869,82", "4823,55"};
  const struct {
    const char *quant, *descrizione, *prezzo;
  } righeQuote[] = {{"4", "Pneumatico 205/55 R16", "182,5"}, {"2", "Cerchio in lega", "1250"},
                    {"1", "Montaggio e convergenza", "723,725"}};
  TfrmPreventivi &q = *forms().frmPreventivi;
  drive::activate(&q);
  for (const auto &[nome, testo] : {std::pair{"txtNumero", "12"}, {"txtData", "04/05/2026"},
                                    {"txtVenditore", "Officina Rossi"}, {"txtCognome", "Bianchi"},
                                    {"txtNome", "Anna"}, {"txtOggetto", "Quattro pneumatici"}})
    q.campo(QString::fromLatin1(nome))->setText(QString::fromUtf8(testo));
  for (int i = 0; i < 3; ++i) {
    const LineaDocumento &l = q.linea(i + 1);
    l.txtQuant->setText(righeQuote[i].quant);
    l.txtDescBene->setText(QString::fromUtf8(righeQuote[i].descrizione));
    l.txtPrezzoUni->setText(righeQuote[i].prezzo);
    l.txtPercIva->setText("22,00");
  }
  drive::click(q.btnCalcolaTotFattura);
  EXPECT_EQ(QStringList({q.lblAllImponibile->text(), q.lblAllImposta->text(), q.lblTotFattura->text()}), attesi);
  drive::click(q.cmdSalva);
  const TDocumentoVendita preventivo = LeggiScheda<TDocumentoVendita>(ArchivioPreventivi, 1);
  using D = DocumentoVenditaFields;
  EXPECT_EQ(QStringList({preventivo.LeggiCampo(D::AllImponibile), preventivo.LeggiCampo(D::AllImposta),
                         preventivo.LeggiCampo(D::TotFattura)}),
            attesi);

  // The invoice made from it.
  drive::activate(&f);
  f.AzzeraScheda();
  valida();
  for (int n = 1; n <= FatturaCampi::Linee; ++n) linea(n, "", "", "", "");
  modal.script<TfrmImportaPreventivi>([](TfrmImportaPreventivi &d) {
    drive::click(d.btnCerca);
    DoubleClick(d.lstRecords, 0);
  });
  drive::click(f.cmdImportaPrev);
  const auto mostrati = [this] {
    return QStringList({f.lblAllImponibile->text(), f.lblAllImposta->text(), f.lblTotFattura->text()});
  };
  EXPECT_EQ(mostrati(), attesi) << "imported";
  f.btnSezioneBlu_03Click();
  drive::click(f.btnCalcolaTotFattura);
  EXPECT_EQ(mostrati(), attesi) << "the lines tab";
  f.btnSezioneBlu_04Click();
  drive::click(f.btnRiepilogo);
  EXPECT_EQ(QStringList({f.txtTotImponibile->text(), f.txtTotImposta->text(), f.txtTotDocumento->text()}), attesi);
  EXPECT_EQ(f.repImponibileAliquota[0]->text(), "3953,73");
  EXPECT_EQ(f.repImpostaAliquota[0]->text(), "869,82");
  drive::click(f.cmdSalva);
  EXPECT_EQ(QStringList({registrato(FatturaFields::AllImponibile), registrato(FatturaFields::AllImposta),
                         registrato(FatturaFields::TotFattura)}),
            attesi);
  EXPECT_EQ(totaleStampato(), "4823,55");
  messages.shown.clear();
  const QByteArray xml = crea();
  ASSERT_FALSE(xml.isEmpty());
  EXPECT_EQ(ControlloFileXml::ErroriSchema(xml), "");
  EXPECT_EQ(Valori(xml, "ImponibileImporto"), QStringList{"3953.73"});
  EXPECT_EQ(Valori(xml, "Imposta"), QStringList{"869.82"});
  EXPECT_EQ(Valori(xml, "ImportoTotaleDocumento"), QStringList{"4823.55"});
}

// A line whose amount only the exponent form could write stops "Calcola Totale Fattura"
// with a warning naming the line and the field; nothing is shown or saved as computed.
TEST_F(TotaleFatturaTest, AnAmountOutOfRangeStopsTheTotalsAndTheSave) {
  const struct {
    const char *nome;
    std::vector<Riga> righe;
    const char *avviso;
  } casi[] = {
      {"ten times 10^14", {{"1", "10,00", "", "22,00", ""}, {"10", "100000000000000", "", "22,00", ""}},
       "l'importo del campo imponibile nella linea 2 è troppo grande"},
      {"the tax takes the line over", {{"1", "900000000000000", "", "22,00", ""}},
       "l'importo del campo totale IVA inclusa nella linea 1 è troppo grande"},
      {"two lines in range, their sum out of it",
       {{"1", "600000000000000", "", "22,00", ""}, {"1", "600000000000000", "", "22,00", ""}},
       "l'importo del campo totale imponibile del documento è troppo grande"},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.nome);
    nuova(c.righe);
    messages.shown.clear();
    drive::click(f.btnCalcolaTotFattura);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown[0].text.contains(QString::fromUtf8(c.avviso))) << messages.shown[0].text.toStdString();
    EXPECT_EQ(f.lblTotFattura->text(), "---");
    for (int n = 1; n <= FatturaCampi::Linee; ++n)
      for (const QString &testo : {f.linea(n).txtImponibile->text(), f.linea(n).txtPrezzoTot->text()})
        EXPECT_TRUE(testo.isEmpty() || ParseNumber(testo)) << n << ": " << testo.toStdString();

    messages.shown.clear();
    drive::click(f.cmdSalva);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(QFile::exists(archivio()) && QFile(archivio()).size() > 0);  // nothing written
  }
}

}  // namespace
