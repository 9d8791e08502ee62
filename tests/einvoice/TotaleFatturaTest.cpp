// One total for one invoice: once the lines are summed up by rate and nature (tax per rate
// on the rate's taxable, to the cent), the save stores, the print shows, the summary shows
// and the file writes the sums of those rows, never the sum of the rounded line totals.
// "Calcola Totale Fattura" alone, before any summary, still shows the lines' own total.
#include "FileXmlFixture.h"
#include "common/Numbers.h"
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
    nuova(c.righe);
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
    for (int n = 1; n <= CampiFattura::Linee; ++n)
      for (const QString &testo : {f.linea(n).txtImponibile->text(), f.linea(n).txtPrezzoTot->text()})
        EXPECT_TRUE(testo.isEmpty() || ParseNumber(testo)) << n << ": " << testo.toStdString();

    messages.shown.clear();
    drive::click(f.cmdSalva);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(QFile::exists(archivio()) && QFile(archivio()).size() > 0);  // nothing written
  }
}

}  // namespace
