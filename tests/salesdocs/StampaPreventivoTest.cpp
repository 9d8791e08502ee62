// The sales quote's two pages, printed from the editor's buttons. Front: the fields as the
// editor shows them, the customer joined, the amounts followed by a blank, the time of
// printing, the logo. Back: every line at the row of its number, the amounts and totals as
// shown followed by one blank, no nature. Each job has its title; the dialogs close whether
// printed or cancelled.
#include "dialogs/Logo.h"
#include "reports/RetroDocumento.h"
#include "salesdocs/PreventiviFixture.h"
#include "salesdocs/StampaPreventivo.h"
#include "support/ReportDoubles.h"
#include "ui/ControlText.h"

namespace {
using namespace preventivi;

class StampaPreventivoTest : public PreventiviFixture {
protected:
  void SetUp() override {
    PreventiviFixture::SetUp();
    apri();
  }
  report::PreparedReport stampaRetro(bool annulla = false) {
    return stampa<TfrmStampaPreventivo_Retro>(f.cmdStampaRetro, " Stampa preventivo (retro)", annulla);
  }
  report::PreparedReport stampaFronte(bool annulla = false) {
    return stampa<TfrmStampaPreventivo_Fronte>(f.cmdStampaFronte, " Stampa preventivo (fronte)", annulla);
  }
};

TEST_F(StampaPreventivoTest, TheFrontPrintsTheFieldsAsShown) {
  compila();
  c("txtDitta")->setText("  Bianchi Gomme snc ");
  c("txtNote")->setText("Cerchi [R16] in lega");
  c("txtPrezzo")->setText("320,00");
  c("txtAcconto")->setText("");
  c("txtScadenza")->setText("30/06/2026");
  QFile::remove(programFile("Logo.bmp"));
  const report::PreparedReport stampato = stampaFronte();
  EXPECT_EQ(stampato.name, "Preventivo di vendita FRONTE");
  ASSERT_EQ(stampato.pageCount(), 1);
  const struct {
    const char *oggetto, *atteso;
  } attesi[] = {
      {"txtNumero", "12"},
      {"txtVenditore", "Gomme Rossi"},
      {"txtCliente", "Bianchi Anna"},
      {"txtDitta", "Bianchi Gomme snc"},
      {"txtNote", "Cerchi [R16] in lega"},  // printed literally
      {"txtOggetto", "Quattro pneumatici"},
      {"txtScadenza", "30/06/2026"},
      {"txtPrezzo", "320,00 "},
      {"txtAcconto", " "},
      {"txtSaldo", "0,00 "},
      {"txtOraStampa", "Stampato e sottoscritto in data 04/05/2026 alle ore 10:00:00"},
      {"txtTipoDocumento", "PREVENTIVO"},
      {"txtPagina01", "Pagina 1 di 2"},
  };
  for (const auto &a : attesi) EXPECT_EQ(Testo(stampato, a.oggetto), QString::fromUtf8(a.atteso)) << a.oggetto;
  EXPECT_EQ(stampato.pages[0].find("imgLogo")->picture, Logo::Predefinito());  // no Logo.bmp
}

// Surname and first name are trimmed and joined by one blank, whichever is missing.
TEST_F(StampaPreventivoTest, TheCustomerIsSurnameBlankFirstName) {
  const struct {
    const char *cognome, *nome, *cliente;
  } casi[] = {{" Bianchi ", " Anna ", "Bianchi Anna"}, {"Bianchi", "", "Bianchi "}, {"", "Anna", " Anna"}, {"", "", " "}};
  for (const auto &caso : casi) {
    SCOPED_TRACE(caso.cliente);
    c("txtCognome")->setText(caso.cognome);
    c("txtNome")->setText(caso.nome);
    EXPECT_EQ(Testo(stampaFronte(true), "txtCliente"), caso.cliente);
  }
}

TEST_F(StampaPreventivoTest, TheBackPrintsEachLineAtItsRowAndTheTotalsAsShown) {
  compila();  // line 1
  const auto &l3 = f.linea(3);
  l3.txtQuant->setText(" 2 ");
  l3.txtDescBene->setText("Equilibratura [R16]");
  l3.txtPrezzoUni->setText("10,5");
  l3.txtPercSconto->setText("5");
  l3.txtPercIva->setText("22,00");
  l3.txtEsenz->setText("N4");
  ASSERT_TRUE(f.btnCalcolaTotFatturaClick());
  const QString imponibile = f.lblAllImponibile->text(), imposta = f.lblAllImposta->text(),
                totale = f.lblTotFattura->text();

  const report::PreparedReport stampato = stampaRetro(false);
  EXPECT_EQ(stampato.name, "Preventivo di vendita RETRO");
  ASSERT_EQ(stampato.pageCount(), 1);
  const report::PreparedPage &page = stampato.pages[0];
  const auto testo = [&](const char *nome) { return Testo(stampato, nome); };
  // Every cell of lines 1 to 3 and 50: the control's text trimmed, an amount followed by a blank.
  const struct {
    const char *colonna;
    bool importo;
  } colonne[] = {{"txtQuant", false},     {"txtDescBene", false}, {"txtPrezzoUni", true}, {"txtPercSconto", false},
                 {"txtImponibile", true}, {"txtPercIva", false},  {"txtPrezzoTot", true}};
  for (const auto &c : colonne)
    for (int riga : {1, 2, 3, 50}) {
      const QString nome = QString::fromLatin1(c.colonna) + QStringLiteral("%1").arg(riga, 2, 10, QLatin1Char('0'));
      const QString mostrato = ControlText(f.findChild<QWidget *>(nome)).trimmed();
      EXPECT_EQ(testo(nome.toLatin1().constData()), mostrato + (c.importo ? " " : "")) << nome.toStdString();
    }
  EXPECT_EQ(testo("txtDescBene03"), "Equilibratura [R16]");  // printed literally
  EXPECT_EQ(testo("txtQuant02"), "");                         // an empty line stays in its row
  EXPECT_EQ(testo("txtPrezzoTot02"), " ");
  EXPECT_FALSE(testo("txtPrezzoTot03").trimmed().isEmpty());
  EXPECT_EQ(testo("txtAllImposta"), imposta + " ");
  EXPECT_EQ(testo("txtAllImponibile"), imponibile + " ");
  EXPECT_EQ(testo("txtTotFattura"), totale + " ");
  EXPECT_EQ(testo("txtPagina02"), "Pagina 2 di 2");
  EXPECT_EQ(page.find("txtEsenz03"), nullptr);  // natures are not printed
  for (int riga : {1, 3, 50}) {
    const QString nome = QStringLiteral("txtQuant%1").arg(riga, 2, 10, QLatin1Char('0'));
    EXPECT_DOUBLE_EQ(page.find(nome)->box.top(), 10 + 5.0 * (riga - 1)) << riga;
  }
}

// Cancelling the print dialog closes the dialog too; the layout keeps its name per family.
TEST_F(StampaPreventivoTest, CancellingClosesAndTheLayoutIsNamedPerFamily) {
  EXPECT_EQ(stampaRetro(true).name, "Preventivo di vendita RETRO");
  EXPECT_EQ(RetroDocumento::Layout("DDT RETRO").name, "DDT RETRO");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
