// One total for one invoice: once the lines are summed up by rate and nature (tax per rate
// on the rate's taxable, to the cent), the save stores, the print shows, the summary shows
// and the file writes the sums of those rows, never the sum of the rounded line totals.
// "Calcola Totale Fattura" alone, before any summary, still shows the lines' own total.
#include "FileXmlFixture.h"
#include "einvoice/TfrmStampaFat.h"
#include "support/ReportDoubles.h"

namespace {

using ControlloFileXml::Valori;

struct Riga {
  const char *quant, *prezzo, *sconto, *iva, *esenz;
};

class TotaleFatturaTest : public FileXmlFixture {
protected:
  void righe(const std::vector<Riga> &righe) {
    for (int n = 1; n <= CampiFattura::Linee; ++n) linea(n, "", "", "", "");
    for (std::size_t i = 0; i < righe.size(); ++i) {
      const Riga &r = righe[i];
      const int n = int(i) + 1;
      linea(n, r.quant, QStringLiteral("Voce %1").arg(n), r.prezzo, r.iva, r.esenz, r.sconto);
    }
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

// Line totals that round apart from their rate rows: the lines' total (what the button
// shows), then what the rows give (what everything else shows).
TEST_F(TotaleFatturaTest, EveryPlaceShowsTheSumOfTheSummaryRows) {
  struct Caso {
    const char *nome;
    std::vector<Riga> righe;
    const char *bollo;
    const char *totaleLinee;                      // "Calcola Totale Fattura >>" alone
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
       "", "500,44", "421,38", "79,08", "500,46"},
      {"two half cents, one per rate",
       {{"1", "1,25", "", "10,00", ""}, {"1", "2,50", "", "5,00", ""}},
       "", "4,00", "3,75", "0,26", "4,01"},
      {"rows below the lines",
       {{"1", "10,004", "", "22,00", ""}, {"1", "10,004", "", "10,00", ""}},
       "", "23,21", "20,00", "3,20", "23,20"},
      {"labour by the hour with a discount, a flat-rate line and stamp duty (not in the total)",
       {{"2,5", "32,50", "12,5", "22,00", ""}, {"1", "13,334", "", "", "N2.2"}},
       "2,00", "100,07", "84,42", "15,64", "100,06"},
      {"lines and rows agree",
       {{"2", "10,00", "", "22,00", ""}},
       "", "24,40", "20,00", "4,40", "24,40"},
  };
  for (const Caso &c : casi) {
    SCOPED_TRACE(c.nome);
    QFile::remove(archivio());
    f.AzzeraScheda();
    valida();
    f.btnSezioneBlu_03Click();
    righe(c.righe);
    f.txtImportoBollo->setText(c.bollo);

    drive::click(f.btnCalcolaTotFattura);
    EXPECT_EQ(f.lblTotFattura->text(), c.totaleLinee);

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
// invoice without a summary: the save stores the lines' own total, as the button shows it.
TEST_F(TotaleFatturaTest, WithoutASummaryTheSaveKeepsTheLinesTotal) {
  righe({{"1", "10,004", "", "22,00", ""}, {"1", "10,004", "", "7,00", ""}});
  drive::click(f.cmdSalva);
  ASSERT_EQ(f.lblPosizione->text(), "1");
  EXPECT_EQ(registrato(FatturaFields::TotFattura), "22,91");
  EXPECT_EQ(f.lblTotFattura->text(), "22,91");
}

}  // namespace
