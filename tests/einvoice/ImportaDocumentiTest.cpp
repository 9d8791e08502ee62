// The imports of a stored sales quote and transport document into the e-invoice: the two
// dialogs' texts, rows and ninth filter, and the double-click that copies the clicked
// record's fifty lines and three totals (and a transport document's number and date).
#include <QFile>

#include "common/DocumentoVenditaRecord.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/TfrmImportaDocumenti.h"
#include "registries/TrovaListeFixtures.h"

namespace {

using D = DocumentoVenditaFields;

// A document of `righe` lines: line n has quantity n, a description naming the document,
// price n,50, rate "22,00" on odd lines and nature "N2" on even ones, and a stored total.
TDocumentoVendita Documento(const char *numero, const char *terzaColonna, int righe, const char *nome) {
  TDocumentoVendita d = Scheda<TDocumentoVendita>({{D::Numero, numero},
                                                   {D::Data, "03/02/2025"},
                                                   {D::Cognome, "Rossi"},
                                                   {D::Nome, "Mario"},
                                                   {D::CodFisc, "RSSMRA80A01H501U"},
                                                   {D::Recapito, "0612345"},
                                                   {D::Oggetto, terzaColonna},
                                                   {D::Causale, terzaColonna},
                                                   {D::AllImponibile, "30,00"},
                                                   {D::AllImposta, "3,30"},
                                                   {D::TotFattura, "33,30"}});
  for (int n = 1; n <= righe; ++n) {
    const auto campo = [n](D::Colonna c) { return D::CampoLinea(c, n); };
    d.ScriviCampo(campo(D::Quant), QString::number(n));
    d.ScriviCampo(campo(D::DescBene), QStringLiteral("%1 voce %2").arg(QString::fromUtf8(nome)).arg(n));
    d.ScriviCampo(campo(D::PrezzoUni), QStringLiteral("%1,50").arg(n));
    d.ScriviCampo(campo(D::PercSconto), n == 2 ? "5" : "");
    d.ScriviCampo(campo(D::Imponibile), QStringLiteral("%1,00").arg(n * 2));
    d.ScriviCampo(campo(D::PercIva), n % 2 ? "22,00" : "");
    d.ScriviCampo(campo(D::Esenz), n % 2 ? "" : "N2");
    d.ScriviCampo(campo(D::PrezzoTot), QStringLiteral("%1,44").arg(n));
  }
  return d;
}

class ImportaDocumentiTest : public FattureXMLFixture {
protected:
  void SetUp() override {
    FattureXMLFixture::SetUp();
    drive::activate(&f);
    // A stored invoice of seven computed lines.
    f.lblPosizione->setText("4");
    f.txtDenominazioneCliente->setText("Bianchi Srl");
    f.txtNumeroDDT->setText("vecchio");
    for (int n = 1; n <= 7; ++n) {
      const TfrmFattureXML::Linea &l = f.linea(n);
      l.txtQuant->setText("9");
      l.txtDescBene->setText("Vecchia");
      l.txtPrezzoUni->setText("1,00");
      l.txtPercSconto->setText("1");
      l.txtImponibile->setText("9,00");
      l.txtPercIva->setText("10,00");
      l.txtPrezzoTot->setText("9,90");
    }
    f.lblAllImponibile->setText("63,00");
    f.lblAllImposta->setText("6,30");
    f.lblTotFattura->setText("69,30");
    f.btnCreaXML->setEnabled(true);  // as after a passed data check
  }
  // Opens the import from its editor button, searches everything and plays the rest.
  template <class Dialog>
  void importa(QAbstractButton *opener, const std::function<void(Dialog &)> &play) {
    modal.script<Dialog>([&](Dialog &d) {
      drive::click(d.btnCerca);
      play(d);
    });
    if (opener == f.impDDT) f.mostraSezione(6);
    drive::click(opener);
  }
  // The eight fields of line n, "|"-joined.
  QString linea(int n) const {
    const TfrmFattureXML::Linea &l = f.linea(n);
    return QStringList{l.txtQuant->text(),      l.txtDescBene->text(), l.txtPrezzoUni->text(),
                       l.txtPercSconto->text(), l.txtImponibile->text(), l.txtPercIva->text(),
                       l.txtEsenz->text(),      l.txtPrezzoTot->text()}
        .join('|');
  }
};

TEST_F(ImportaDocumentiTest, AThreeLineQuoteReplacesASevenLineInvoicesLinesAndTotals) {
  Accoda(ArchivioPreventivi, std::vector<TDocumentoVendita>{Documento("7", "Tagliando", 3, "prev")});
  const auto before = Controls(&f);
  QString caption, trovate;
  bool aperto = true;
  importa<TfrmImportaPreventivi>(f.cmdImportaPrev, [&](TfrmImportaPreventivi &d) {
    caption = d.windowTitle();
    trovate = d.lblTrovate->text();
    DoubleClick(d.lstRecords, 0);
    aperto = d.isVisible();
  });
  EXPECT_EQ(caption, " Importa dati da un preventivo in archivio");
  EXPECT_EQ(trovate, "Il presente riepilogo contiene 1 schede.");
  EXPECT_FALSE(aperto);
  EXPECT_TRUE(messages.shown.empty());
  // The stored natures and totals stand, although each new rate emptied them first.
  EXPECT_EQ(linea(1), "1|prev voce 1|1,50||2,00|22,00||1,44");
  EXPECT_EQ(linea(2), "2|prev voce 2|2,50|5|4,00||N2|2,44");
  EXPECT_EQ(linea(3), "3|prev voce 3|3,50||6,00|22,00||3,44");
  for (int n = 4; n <= 50; ++n) EXPECT_EQ(linea(n), "|||||||") << n;
  EXPECT_EQ(f.lblAllImponibile->text(), "30,00");
  EXPECT_EQ(f.lblAllImposta->text(), "3,30");
  EXPECT_EQ(f.lblTotFattura->text(), "33,30");
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
  // Nothing but the lines and the totals changed.
  for (const auto &[name, text] : Changed(before, Controls(&f)))
    EXPECT_TRUE((name.startsWith("txt") && name.right(2).toInt() > 0) || name.startsWith("lblAll") ||
                name == "lblTotFattura")
        << name.toStdString();
  EXPECT_EQ(f.lblPosizione->text(), "4");
  EXPECT_EQ(f.txtNumeroDDT->text(), "vecchio");
}

// The two dialogs differ only in their archive, texts, ninth filter and third row part;
// a transport document also gives its number (whole) and date.
TEST_F(ImportaDocumentiTest, ATransportDocumentShowsItsReasonAndGivesItsNumberAndDate) {
  const QString numero25 = QStringLiteral("DDT-2025/0000000000000012");
  TDocumentoVendita ddt = Documento("", "Vendita con consegna a domicilio del cliente", 1, "ddt");
  ddt.ScriviCampo(D::Numero, numero25);
  ddt.ScriviCampo(D::Aspetto, "Scatole di cartone");
  ddt.ScriviCampo(D::Data, "05/03/2025");
  Accoda(ArchivioDDT, std::vector<TDocumentoVendita>{ddt, Documento("8", "Reso", 2, "altro")});
  Accoda(ArchivioPreventivi, std::vector<TDocumentoVendita>{Documento("7", "Tagliando", 3, "prev")});

  QStringList righe;
  QString caption, etichetta1, etichetta9;
  importa<TfrmImportaDDT>(f.impDDT, [&](TfrmImportaDDT &d) {
    caption = d.windowTitle();
    etichetta1 = d.filterLabels.front()->text();
    etichetta9 = d.filterLabels.at(8)->text();
    righe = d.lstRecords->rowTexts();
  });
  EXPECT_EQ(caption, " Importa dati da DDT in archivio");
  EXPECT_EQ(etichetta1, "DDT n.");
  EXPECT_EQ(etichetta9, "Aspetto esteriore dei beni:");
  ASSERT_EQ(righe.size(), 2);
  EXPECT_EQ(righe[0], "N. 8           Data: 03/02/2025  Reso                              "
                      "  Cliente: Rossi Mario                     CF: RSSMRA80A01H501U  Tel. 0612345");
  EXPECT_TRUE(righe[1].startsWith("N. DDT-2025/0  Data: 05/03/2025  Vendita con consegna a domicilio d  Cliente:"));

  // The ninth filter searches the goods' appearance, which the row does not show.
  modal.script<TfrmImportaDDT>([&](TfrmImportaDDT &d) {
    drive::type(d.filterField("txtAspetto"), "cartone");
    drive::click(d.btnCerca);
    righe = d.lstRecords->rowTexts();
    DoubleClick(d.lstRecords, 0);
  });
  f.mostraSezione(6);
  drive::click(f.impDDT);
  ASSERT_EQ(righe.size(), 1);
  EXPECT_TRUE(righe[0].startsWith("N. DDT-2025/0"));
  EXPECT_EQ(f.txtNumeroDDT->text(), numero25);
  EXPECT_EQ(f.txtDataDDT->text(), "05/03/2025");
  EXPECT_EQ(linea(1), "1|ddt voce 1|1,50||2,00|22,00||1,44");
  EXPECT_EQ(linea(2), "|||||||");

  // The quote dialog shows the object in that place and searches it with its ninth filter.
  importa<TfrmImportaPreventivi>(f.cmdImportaPrev, [&](TfrmImportaPreventivi &d) {
    etichetta1 = d.filterLabels.front()->text();
    etichetta9 = d.filterLabels.at(8)->text();
    EXPECT_NE(d.filterField("txtOggetto"), nullptr);
    righe = d.lstRecords->rowTexts();
  });
  EXPECT_EQ(etichetta1, "Preventivo n.");
  EXPECT_EQ(etichetta9, "Oggetto della compravendita:");
  ASSERT_EQ(righe.size(), 1);
  EXPECT_TRUE(righe[0].startsWith("N. 7           Data: 03/02/2025  Tagliando      "));
  EXPECT_EQ(f.txtNumeroDDT->text(), numero25);  // a quote leaves the DDT alone
}

// Two records give the same row: the clicked row's own record is imported.
TEST_F(ImportaDocumentiTest, TheClickedRowsOwnRecordIsImported) {
  Accoda(ArchivioPreventivi, std::vector<TDocumentoVendita>{Documento("7", "Tagliando", 3, "primo"),
                                                           Documento("7", "Tagliando", 3, "secondo")});
  for (const auto &[position, expected] : {std::pair{1, "primo voce 1"}, std::pair{2, "secondo voce 1"}}) {
    SCOPED_TRACE(position);
    importa<TfrmImportaPreventivi>(f.cmdImportaPrev, [&](TfrmImportaPreventivi &d) {
      ASSERT_EQ(d.lstRecords->text(0), d.lstRecords->text(1));
      DoubleClick(d.lstRecords, RowOf(d.lstRecords, position));
    });
    EXPECT_EQ(f.linea(1).txtDescBene->text(), expected);
  }
}

// Another tag (letter case included), no row, or a record that can no longer be read: the
// dialog closes and nothing of the invoice changes.
TEST_F(ImportaDocumentiTest, AnotherTagNoRowOrAnUnreadableRecordWritesNothing) {
  Accoda(ArchivioDDT, std::vector<TDocumentoVendita>{Documento("8", "Reso", 2, "altro")});
  const auto before = Controls(&f);
  const struct {
    const char *tag;
    bool troncato, nessunaRiga;
  } cases[] = {{"fatturexml", false, false}, {"FattureXML", false, false}, {"fattureXML", false, true},
               {"fattureXML", true, false}};  // the shortened archive last: it holds no whole record
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    bool aperto = true;
    modal.script<TfrmImportaDDT>([&](TfrmImportaDDT &d) {
      drive::click(d.btnCerca);
      if (c.troncato) QFile::resize(programFile(ArchivioDDT), TDocumentoVendita::Size - 1);
      if (c.nessunaRiga) {
        EXPECT_EQ(d.lstRecords->selectedRow(), -1);
      }
      DoubleClick(d.lstRecords, c.nessunaRiga ? -1 : 0);
      aperto = d.isVisible();
    });
    OpenWithTag<TfrmImportaDDT>(&f, c.tag);
    EXPECT_FALSE(aperto);
    EXPECT_TRUE(Changed(before, Controls(&f)).empty());
    EXPECT_TRUE(f.btnCreaXML->isEnabled());
  }
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
