// The courtesy copy of an invoice: two fixed pages whatever the invoice holds, the values
// as the editor shows them with their joining texts, every line at its own row, no
// placeholder left, the default picture without Logo.bmp, printed only after the print
// dialog; "Annulla" and a cancelled print dialog print nothing.
#include <set>

#include "dialogs/Logo.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/TfrmStampaFat.h"
#include "reports/SintesiFattura.h"
#include "support/ReportDoubles.h"

namespace {

using report::ObjectKind;

class StampaFatturaTest : public FattureXMLFixture {
protected:
  void SetUp() override {
    FattureXMLFixture::SetUp();
    drive::activate(&f);
    compila();
    drive::click(f.cmdSalva);
    ASSERT_EQ(f.lblPosizione->text(), "1");
    messages.shown.clear();
  }
  // "Stampa" in the editor, then in the dialog (or "Annulla"); what the print dialog was shown.
  std::vector<report::PreparedReport> stampa(bool annullaDialogo = false, bool annullaStampa = false) {
    ScriptedPrintUi printing;
    printing.cancel = annullaStampa;
    bool aperto = true;
    modal.script<TfrmStampaFat>([&](TfrmStampaFat &d) {
      EXPECT_EQ(d.windowTitle(), " Stampa fattura");
      drive::click(annullaDialogo ? d.btnAnnulla : d.btnStampa);
      aperto = d.isVisible();
    });
    drive::click(f.cmdStampa);
    EXPECT_FALSE(aperto);
    EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmStampaFat"});
    modal.shownClasses.clear();
    return printing.printDialogs;
  }
  static QString Testo(const report::PreparedReport &r, int pagina, const char *nome) {
    const report::ReportObject *o = r.pages.at(std::size_t(pagina - 1)).find(QString::fromLatin1(nome));
    return o ? o->text() : QString("<none>");
  }
};

// The layout: 435 text objects, of which the 386 that a print fills carry placeholders,
// and the logo; the first page's rows every 6 mm, the lines every 5 mm.
TEST_F(StampaFatturaTest, TheLayoutAsDesigned) {
  report::Report layout = SintesiFattura::Layout();
  EXPECT_EQ(layout.name, "Sintesi fattura elettronica");
  ASSERT_EQ(layout.bands.size(), 2u);
  int testi = 0, figure = 0;
  std::set<QString> nomi;
  for (const report::Band &b : layout.bands)
    for (const report::ReportObject &o : b.objects) {
      testi += o.kind == ObjectKind::Text;
      figure += o.kind == ObjectKind::Picture;
      EXPECT_TRUE(nomi.insert(o.name).second) << o.name.toStdString();
    }
  EXPECT_EQ(testi, 435);
  EXPECT_EQ(figure, 1);

  report::Report riempito = SintesiFattura::Compila(f, QImage());
  int riempiti = 0;
  for (const report::Band &b : riempito.bands)
    for (const report::ReportObject &o : b.objects) riempiti += o.kind == ObjectKind::Text && o.filled;
  EXPECT_EQ(riempiti, 386);
  EXPECT_EQ(layout.object("txtTipoDocumento").text(), "TIPO DOCUMENTO");
  EXPECT_EQ(layout.object("txtQuant50").text(), "Quant.");
  EXPECT_EQ(layout.object("txtTotFattura").text(), "---");
  EXPECT_DOUBLE_EQ(layout.object("txtStatoLiquidazioneDitta").box.top(), 126);
  EXPECT_DOUBLE_EQ(layout.object("txtNazioneCliente").box.top(), 198);
  EXPECT_DOUBLE_EQ(layout.object("txtAnnotazioni").box.top(), 246);
  EXPECT_DOUBLE_EQ(layout.object("txtPrezzoTot50").box.top(), 255);
}

TEST_F(StampaFatturaTest, TwoPagesFilledFromTheEditor) {
  f.txtCognomeDitta->setText(" Rossi ");
  f.txtNomeDitta->setText("Mario");
  f.txtComuneCliente->setText("Roma");
  f.txtProvCliente->setText("RM");
  f.txtCapCliente->setText("00100");
  f.txtCausale->setText("Tagliando [auto]");
  f.txtIBAN->setText("IT60X0542811101000000123456");
  f.txtImportoPagamento->setText("24,40");
  f.linea(3).txtQuant->setText("1");
  f.linea(3).txtDescBene->setText("Filtro");
  f.linea(3).txtPrezzoUni->setText("5");
  f.linea(3).txtPercIva->setText("22,00");
  drive::click(f.cmdSalva);
  QFile::remove(programFile("Logo.bmp"));

  const auto stampati = stampa();
  ASSERT_EQ(stampati.size(), 1u);
  const report::PreparedReport &r = stampati[0];
  ASSERT_EQ(r.pageCount(), 2);
  EXPECT_EQ(r.name, "Sintesi fattura elettronica");
  const struct {
    int pagina;
    const char *nome, *atteso;
  } attesi[] = {
      {1, "txtTipoDocumento", "TD01 - Fattura"},
      {1, "txtNumero", "00001"},
      {1, "txtData", "04/05/2026"},
      {1, "txtDenominazioneDitta", "Officina Rossi"},
      {1, "txtCognomeDitta", "Rossi Mario"},
      {1, "txtCognomeCliente", " "},  // both empty: the blank between them
      {1, "txtComuneDitta", "   CAP: "},
      {1, "txtComuneCliente", "Roma   RM   CAP: 00100"},
      {1, "txtPagamento", "   "},
      {1, "txtIBAN", "IT60X0542811101000000123456  -   IMPORTO: 24,40"},
      {1, "txtDDT", "Numero:    -   Data: "},
      {1, "txtCausale", "Tagliando [auto]"},  // printed literally
      {1, "txtAnnotazioni", ""},
      {1, "txtPagina01", "Pagina 1 di 2"},
      {1, "Memo48", "Documento di trasporto:"},
      {2, "txtQuant01", "2"},
      {2, "txtDescBene01", "Olio motore"},
      {2, "txtPrezzoUni01", "10 "},
      {2, "txtPrezzoTot01", "24,40 "},
      {2, "txtQuant02", ""},  // an empty line keeps its row
      {2, "txtPrezzoUni02", " "},
      {2, "txtPrezzoTot02", " "},
      {2, "txtDescBene03", "Filtro"},
      {2, "txtPercIva03", "22,00"},
      {2, "txtPrezzoTot03", "6,10 "},
      {2, "txtTotFattura", "30,50 "},
      {2, "txtPagina02", "Pagina 2 di 2"},
  };
  for (const auto &a : attesi) EXPECT_EQ(Testo(r, a.pagina, a.nome), QString::fromUtf8(a.atteso)) << a.nome;
  EXPECT_EQ(r.pages[0].find("txtQuant01"), nullptr);
  EXPECT_EQ(r.pages[1].find("txtNumero"), nullptr);
  EXPECT_DOUBLE_EQ(r.pages[1].find("txtQuant03")->box.top(), 20);
  EXPECT_EQ(r.pages[0].find("imgLogo")->picture, Logo::Predefinito());
  // No placeholder is left anywhere.
  for (const report::PreparedPage &page : r.pages)
    for (const report::ReportObject &o : page.objects)
      for (const char *segnaposto : {"TIPO DOCUMENTO", "Quant.", "---"})
        EXPECT_FALSE(o.text() == segnaposto && !o.name.startsWith("tit")) << o.name.toStdString();
}

TEST_F(StampaFatturaTest, CancelledOrAnnullaPrintNothing) {
  EXPECT_TRUE(stampa(true).empty());
  const auto annullata = stampa(false, true);
  EXPECT_EQ(annullata.size(), 1u) << "the print dialog was shown and cancelled";
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
