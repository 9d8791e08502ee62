// The transport document's dialogs, each the quote's dialog configured by the transport
// family: the find dialog (Aspetto filtered, Causale in the row, "Riepilogo DDT", tag
// "ddt" only), the export to DDT.xls, and the front and back pages.
#include <QFile>

#include "dialogs/InfoDialogs.h"
#include "dialogs/Logo.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/PreventiviFixture.h"
#include "salesdocs/StampaPreventivo.h"
#include "salesdocs/TfrmExpPreventivi.h"
#include "salesdocs/TfrmTrovaPreventivi.h"
#include "support/ReportDoubles.h"
#include "support/TestPaths.h"

namespace {
using namespace preventivi;

// Builds a record from field and value pairs. The transport archive here stores the quotes' sales
// document type.
TDocumentoVendita DDT(std::initializer_list<std::pair<D::Campo, const char *>> values) {
  return Scheda<TDocumentoVendita>(values);
}

class DDTDialoghiTest : public DDTFixture {
protected:
  // Opens the editor after the base set-up, so each test starts on the transport editor.
  void SetUp() override {
    DDTFixture::SetUp();
    apri();
  }
};

// The ninth filter searches the goods' appearance; the row shows the reason for transport.
TEST_F(DDTDialoghiTest, TheFindFiltersOnAspettoAndShowsCausale) {
  // Document 2's Causale contains "Scatole" but its Aspetto does not, so a single match shows that
  // the filter reads Aspetto. The upper-case input shows that it ignores case.
  Accoda(ArchivioDDT, std::vector<TDocumentoVendita>{
                          DDT({{D::Numero, "1"}, {D::Aspetto, "Scatole"}, {D::Causale, "Vendita"}}),
                          DDT({{D::Numero, "2"}, {D::Aspetto, "Bancale"}, {D::Causale, "Scatole in reso"},
                               {D::Cognome, "Bianchi"}, {D::Nome, "Anna"}}),
                      });
  QStringList righe;
  QString caption, etichetta, trovate;
  ScriptedPrintUi printing;
  // With cancel set, the print dialog is still recorded, which the later count relies on.
  printing.cancel = true;
  modal.script<TfrmTrovaDDT>([&](TfrmTrovaDDT &d) {
    caption = d.windowTitle();
    EXPECT_EQ(d.lblMemory->text(), "ddt");
    etichetta = d.filterLabels.at(0)->text();
    drive::type(d.filterField("txtAspetto"), "SCATOLE");
    drive::click(d.btnCerca);
    righe = d.lstRecords->rowTexts();
    trovate = d.lblTrovate->text();
    drive::click(d.btnStampa);
    drive::click(d.btnChiudi);
  });
  drive::click(f.cmdTrova);
  EXPECT_EQ(caption, " Trova DDT in archivio");
  EXPECT_EQ(etichetta, "DDT n.");
  ASSERT_EQ(righe.size(), 1);
  // Fixed widths apply: the number is padded to 10 after "N. ", the date to 10, Causale to 34 (7 +
  // 27), the customer to 30 and the tax code to 16. Empty fields stay as spaces.
  EXPECT_EQ(righe[0], "N. 1" + QString(9, ' ') + "  Data: " + QString(10, ' ') + "  Vendita" + QString(27, ' ') +
                          "  Cliente: " + QString(30, ' ') + "  CF: " + QString(16, ' ') + "  Tel. ");
  EXPECT_EQ(trovate, "Il presente riepilogo contiene 1 schede.");
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_EQ(printing.printDialogs[0].pages.at(0).find("txtTitolo")->text(), "Riepilogo DDT");
}

// The double-click loads the document into the transport editor with "ddt" only.
TEST_F(DDTDialoghiTest, OnlyTheTagDdtLoadsTheClickedDocument) {
  TDocumentoVendita stored = DDT({{D::Numero, "7"}, {D::Causale, "Reso"}, {D::Consegna, "05/05/2026 9:00"},
                                  {D::TotFattura, "12,20"}});
  stored.ScriviCampo(D::CampoLinea(D::PercIva, 1), "22,00");
  stored.ScriviCampo(D::CampoLinea(D::Esenz, 1), "N4");
  Accoda(ArchivioDDT, std::vector<TDocumentoVendita>{DDT({{D::Numero, "1"}}), stored});
  // Each tag runs the same search for number 7. A wrong tag, including upper-case "DDT", leaves
  // every control unchanged.
  for (const char *tag : {"preventivi", "DDT", "ddt"}) {
    SCOPED_TRACE(tag);
    // Takes a snapshot of the controls before the dialog opens, so Changed can list any difference
    // afterwards.
    const auto prima = Controls(&f);
    modal.script<TfrmTrovaDDT>([](TfrmTrovaDDT &d) {
      drive::type(d.filterField("txtNumero"), "7");
      drive::click(d.btnCerca);
      DoubleClick(d.lstRecords, 0);
    });
    OpenWithTag<TfrmTrovaDDT>(&f, QString::fromLatin1(tag));
    if (QLatin1String(tag) != QLatin1String("ddt")) {
      EXPECT_EQ(Changed(prima, Controls(&f)), (std::map<QString, QString>{}));
      continue;
    }
    EXPECT_EQ(c("txtCausale")->text(), "Reso");
    EXPECT_EQ(c("txtConsegna")->text(), "05/05/2026 9:00");
    // The line's exemption code and the total come back as stored. The position is 2 because the
    // document is second in the archive.
    EXPECT_EQ(f.linea(1).txtEsenz->text(), "N4");
    EXPECT_EQ(f.lblTotFattura->text(), "12,20");
    EXPECT_EQ(f.lblPosizione->text(), "2");
  }
  // The quotes editor stays empty, so loading fills only the transport editor.
  EXPECT_EQ(forms().frmPreventivi->campo("txtNumero")->text(), "");
}

// Reads a reference file from the golden folder under the source tree.
QByteArray Golden(const char *name) {
  return FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/salesdocs/golden/") + name);
}

// Two documents, "&" and "<" among their texts: DDT.xls byte for byte; the 26 columns with
// the editable ones; the help page of the transport documents.
TEST_F(DDTDialoghiTest, TheExportWritesDdtXls) {
  // The first document fills the exported fields plus Interno. The second document carries "<" and
  // "&" in Causale. The golden bytes decide both questions: what is written and how those
  // characters appear.
  Accoda(ArchivioDDT,
         std::vector<TDocumentoVendita>{
             DDT({{D::Numero, "12"},           {D::Data, "04/05/2026"},     {D::Cognome, "Rossi & Figli"},
                  {D::Nome, "Mario"},          {D::Ditta, "Rossi Srl"},     {D::Recapito, "333 1234567"},
                  {D::IndirizzoRes, "Via Roma 1"}, {D::ProvRes, "RM"},      {D::ComuneRes, "Roma"},
                  {D::CodFisc, "RSSMRA70A01H501X"}, {D::Aspetto, "Scatole <chiuse>"}, {D::Note, "Fragile"},
                  {D::Colli, "3"},             {D::Luogo, "Magazzino"},     {D::Pagamento, "Contanti"},
                  {D::Prezzo, "320,00"},       {D::Acconto, "100,00"},      {D::Saldo, "220,00"},
                  {D::Vettore, "Corriere"},    {D::Causale, "Vendita"},     {D::Riferimenti, "Ordine 5"},
                  {D::Peso, "40 kg"},          {D::Porto, "Franco"},        {D::Cura, "Mittente"},
                  {D::Bordo, "1"},             {D::Inizio, "04/05/2026 8:00"}, {D::Consegna, "04/05/2026 12:00"},
                  {D::Interno, "non esportato"}}),
             DDT({{D::Numero, "13"}, {D::Cognome, "Bianchi"}, {D::ComuneRes, "Milano"}, {D::Causale, "a < b & c"}}),
         });
  QString titoloGuida;
  // The help script is queued first because cmdGuida opens help from inside the export dialog.
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titoloGuida = guida.lblTitolo->text();
    EXPECT_TRUE(guida.txtGuida->toPlainText().startsWith(
        "Il pulsante Esporta archivio consente di esportare i dati di tutti i DDT in un foglio"));
  });
  modal.script<TfrmExpDDT>([&](TfrmExpDDT &d) {
    drive::activate(&d);
    EXPECT_EQ(d.windowTitle(), " Esporta archivio DDT in Microsoft Excel");
    ASSERT_EQ(d.grdRecords->rowCount(), 2);
    ASSERT_EQ(d.grdRecords->columnCount(), 26);
    // The grid keeps the texts raw: Aspetto in column 9 and Causale in column 18 show "<" and "&"
    // as typed.
    EXPECT_EQ(d.grdRecords->text(0, 9), "Scatole <chiuse>");
    EXPECT_EQ(d.grdRecords->text(1, 18), "a < b & c");
    // Column 0 is not checked. Of columns 1 to 25, exactly the nine listed accept edits.
    for (int column = 1; column <= 25; ++column) {
      const bool editable = d.grdRecords->flags(0, column) & Qt::ItemIsEditable;
      const bool atteso = QList<int>{7, 10, 15, 17, 18, 19, 21, 23, 25}.contains(column);
      EXPECT_EQ(editable, atteso) << column;
    }
    drive::click(d.cmdEsporta);
    drive::click(d.cmdGuida);
  });
  drive::click(f.cmdEsporta);
  EXPECT_EQ(FileBytes(programFile("DDT.xls")), Golden("DDT.xls"));
  // Only DDT.xls is written, not the quotes' file.
  EXPECT_FALSE(QFile::exists(programFile("Preventivi.xls")));
  EXPECT_EQ(titoloGuida, "Esportazione archivio DDT in Microsoft Excel.");
}

TEST_F(DDTDialoghiTest, TheFrontPrintsTheTransportTextsAndTheAmountsWithTheirBlank) {
  compila();
  c("txtAspetto")->setText(" Scatole ");
  c("txtCausale")->setText("Vendita");
  c("txtPorto")->setText("Franco");
  c("txtConsegna")->setText("05/05/2026 9:00");
  c("txtColli")->setText("3");
  c("txtPrezzo")->setText("320,00");
  c("txtAcconto")->setText("");
  // Without Logo.bmp, the front falls back to Logo::Predefinito(), which the check on imgLogo
  // expects.
  QFile::remove(programFile("Logo.bmp"));
  const report::PreparedReport stampato =
      stampa<TfrmStampaDDT_Fronte>(f.cmdStampaFronte, " Stampa DDT (fronte)", true);
  EXPECT_EQ(stampato.name, "DDT Fronte");
  ASSERT_EQ(stampato.pageCount(), 1);
  // Aspetto prints trimmed. Amounts carry a trailing space, so the empty deposit prints as a
  // single space.
  const struct {
    const char *oggetto, *atteso;
  } attesi[] = {
      {"txtTipoDocumento", "DOCUMENTO DI TRASPORTO"},
      {"titNumero", "D.D.T. N."},
      {"txtNumero", "12"},
      {"txtVenditore", "Gomme Rossi"},
      {"txtOraStampa", "Stampato e sottoscritto in data 04/05/2026 alle ore 10:00:00"},
      {"txtCliente", "Bianchi Anna"},
      {"titCliente", "COGNOME E NOME ACQUIRENTE:"},
      {"txtAspetto", "Scatole"},
      {"txtCausale", "Vendita"},
      {"txtPorto", "Franco"},
      {"txtConsegna", "05/05/2026 9:00"},
      {"txtColli", "3"},
      {"txtRiferimenti", ""},
      {"txtPrezzo", "320,00 "},
      {"txtAcconto", " "},
      {"txtSaldo", "0,00 "},
      {"titBeni", "DESCRIZIONE BENI"},
      {"titTrasporto", "DESCRIZIONE TRASPORTO"},
      {"titFirmaVettore", "FIRMA DEL VETTORE:"},
      {"titFirmaRitiro", "FIRMA DI CHI RITIRA LA MERCE:"},
      {"txtPagina01", "Pagina 1 di 2"},
  };
  for (const auto &a : attesi)
    EXPECT_EQ(Testo(stampato, a.oggetto), QString::fromUtf8(a.atteso)) << a.oggetto;
  EXPECT_TRUE(Testo(stampato, "titPrivacy").startsWith("I dati dell'Acquirente"));
  const report::PreparedPage &page = stampato.pages[0];
  EXPECT_EQ(page.find("imgLogo")->picture, Logo::Predefinito());
  // Saldo and the deposit title share one colour, while the price stays black.
  EXPECT_EQ(page.find("txtSaldo")->colour, QColor(0xA5, 0x2A, 0x2A));
  EXPECT_EQ(page.find("titAcconto")->colour, QColor(0xA5, 0x2A, 0x2A));
  EXPECT_EQ(page.find("txtPrezzo")->colour, QColor(Qt::black));
  EXPECT_DOUBLE_EQ(page.find("txtCausale")->font.points, 8);
  EXPECT_DOUBLE_EQ(page.find("titCausale")->font.points, 7);
  // The box top is compared with 760.4 after report::units converts it, within rounding.
  EXPECT_NEAR(page.find("shpCausale")->box.top(), report::units(760.4), 1e-9);
  EXPECT_NEAR(page.find("imgLogo")->box.width(), 79, 1e-9);
  EXPECT_NEAR(page.find("imgLogo")->box.height(), 39, 1e-9);
}

// The back is the shared back page under the transport document's name.
TEST_F(DDTDialoghiTest, TheBackPrintsTheLinesAndTotalsAsTheQuotesDo) {
  compila();
  ASSERT_TRUE(f.btnCalcolaTotFatturaClick());
  f.linea(3).txtDescBene->setText(" Equilibratura ");
  const report::PreparedReport stampato = stampa<TfrmStampaDDT_Retro>(f.cmdStampaRetro, " Stampa DDT (retro)", true);
  EXPECT_EQ(stampato.name, "DDT Retro");
  EXPECT_EQ(Testo(stampato, "txtQuant01"), "4");
  EXPECT_EQ(Testo(stampato, "txtPrezzoTot01"), "390,40 ");
  EXPECT_EQ(Testo(stampato, "txtDescBene03"), "Equilibratura");
  EXPECT_EQ(Testo(stampato, "txtPrezzoTot03"), " ");
  EXPECT_EQ(Testo(stampato, "txtTotFattura"), "390,40 ");
  EXPECT_EQ(Testo(stampato, "txtAllImposta"), "70,40 ");
  EXPECT_EQ(Testo(stampato, "txtPagina02"), "Pagina 2 di 2");
}

}  // namespace
