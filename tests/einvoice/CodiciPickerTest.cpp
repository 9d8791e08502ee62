// The code-table pickers opened from the invoice editor as a person opens them: the rows
// they list and in which order, the quick find, the printout, and exactly which control of
// the editor a double-click writes for each caller tag.
#include <QApplication>
#include <QTest>
#include <map>

#include "common/TabelleCodici.h"
#include "common/Text.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/TfrmImpCodici.h"
#include "engines/CallerTags.h"
#include "registries/TrovaListeFixtures.h"
#include "support/ReportDoubles.h"
#include "support/RigaMostrata.h"

namespace {

class CodiciPickerTest : public FattureXMLFixture {
protected:
  void SetUp() override {
    FattureXMLFixture::SetUp();
    drive::activate(&f);
    gioca<TfrmImpTipoDocumento>();
    gioca<TfrmImpRegimeFiscale>();
    gioca<TfrmImpStatoLiquidazione>();
    gioca<TfrmImpCondizioniPagamento>();
    gioca<TfrmImpModalitaPagamento>();
    gioca<TfrmImpSocioUnico>();
    gioca<TfrmImpEsenzioneIva>();
    gioca<TfrmImpProvince>();
    gioca<TfrmImpDivisa>();
    gioca<TfrmImpPaese>();
  }

  // Every picker plays `mossa` when it is shown; by default the person double-clicks the
  // row `riga` (none: the empty space below the rows). What it listed stays in `righe`.
  template <class Picker>
  void gioca() {
    modal.script<Picker>([this](Picker &d) {
      drive::activate(&d);
      righe = d.lstRecords->rowTexts();
      tag = d.lblMemory->text();
      if (mossa) return mossa(d);
      const int row = int(righe.indexOf(riga));
      if (row >= 0) d.lstRecords->scrollToRow(row);
      DoubleClick(d.lstRecords, row);
      aperto = d.isVisible();
    });
  }

  // What every named control of the editor shows.
  std::map<QString, QString> testi() const { return Controls(&f); }

  QString riga, tag;
  QStringList righe;
  bool aperto = true;
  std::function<void(CodeTablePicker &)> mossa;
};

// Each pick button opens its picker with its tag; the double-clicked row lands in exactly
// that tag's control, whole or as its code, and the picker closes.
TEST_F(CodiciPickerTest, EachTagWritesExactlyItsControl) {
  const QString lungaRF10 = QString::fromUtf8(
      "RF10 - Regime Intrattenimenti, giochi e altre attività di cui alla tariffa allegata al D.P.R. 640/72 "
      "(art. 74, c. 6, D.P.R. 633/72)");
  const QString lungaSH = QStringLiteral("SH - Sant'Elena, Isola di Ascensione e Tristan da Cunha");
  const QString forli = QString::fromUtf8("FC - Forlì Cesena");
  const struct {
    int sezione;
    const char *pulsante, *tag;
    QString riga;
    const char *controllo;
    QString valore;
  } casi[] = {
      {0, "impTipoDocumento", "tipodocumento", "TD04 - Nota di credito", "txtTipoDocumento", "TD04 - Nota di credito"},
      {1, "impRegimeFiscaleDitta", "regimefiscaleditta", lungaRF10, "txtRegimeFiscaleDitta", lungaRF10},
      {1, "impStatoLiquidazioneDitta", "statoliquidazioneditta",
       QString::fromUtf8("LN - La società NON è in stato di liquidazione"), "txtStatoLiquidazioneDitta",
       QString::fromUtf8("LN - La società NON è in stato di liquidazione")},
      {1, "impSocioUnico", "sociounico", QString::fromUtf8("SM - Più soci"), "txtSocioUnico",
       QString::fromUtf8("SM - Più soci")},
      {1, "impProvDittaDitta", "provditta", forli, "txtProvDitta", forli},
      {1, "impUfficioDitta", "ufficioditta", "NA - Napoli", "txtUfficioDitta", "NA - Napoli"},
      {2, "impProvCliente", "provcliente", forli, "txtProvCliente", "FC"},
      {2, "impPaeseCliente", "paesecliente", "DE - Germania", "txtPaeseCliente", "DE - Germania"},
      {2, "impNazioneCliente", "nazionecliente", lungaSH, "txtNazioneCliente", lungaSH},
      {0, "impDivisa", "divisa", "USD - Dollaro statunitense", "txtDivisa", "USD - Dollaro statunitense"},
      {6, "impCondizioniPagamento", "condizionipagamento", "TP02 - Pagamento completo", "txtCondizioniPagamento",
       "TP02 - Pagamento completo"},
      {6, "impModalitaPagamento", "modalitapagamento", "MP05 - Bonifico", "txtModalitaPagamento", "MP05 - Bonifico"},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.pulsante);
    if (c.sezione > 0) f.mostraSezione(c.sezione);
    riga = c.riga;
    aperto = true;
    const auto prima = testi();
    drive::click(f.findChild<QAbstractButton *>(c.pulsante));
    EXPECT_EQ(tag, c.tag);
    EXPECT_FALSE(aperto);
    EXPECT_EQ(Changed(prima, testi()), (std::map<QString, QString>{{c.controllo, c.valore}}));
  }
}

// A line's nature: the code of at most four characters, then the rate emptied, whose
// reaction empties the line's total and shows "---"; the nature stays.
TEST_F(CodiciPickerTest, ANatureReplacesTheLineRateAndStaysWhenTheRateEmpties) {
  compila();
  const auto &l7 = f.linea(7);
  l7.txtQuant->setText("2");
  l7.txtDescBene->setText("Revisione");
  l7.txtPrezzoUni->setText("10");
  l7.txtPercIva->setText("22,00");
  ASSERT_TRUE(f.btnCalcolaTotFatturaClick());
  ASSERT_FALSE(l7.txtPrezzoTot->text().isEmpty());
  ASSERT_NE(f.lblTotFattura->text(), "---");
  f.mostraCampoLinea(7, l7.txtEsenz);
  riga = "N4   - Esenti";
  const auto prima = testi();
  drive::press(l7.txtEsenz, Qt::Key_A);
  EXPECT_EQ(tag, "esenz07");
  EXPECT_EQ(Changed(prima, testi()),
            (std::map<QString, QString>{{"txtEsenz07", "N4"},
                                        {"txtPercIva07", ""},
                                        {"txtPrezzoTot07", ""},
                                        {"lblAllImponibile", "---"},
                                        {"lblAllImposta", "---"},
                                        {"lblTotFattura", "---"}}));
}

// The tag of a line is "esenz" and two digits, trimmed, letter case included; the code
// written is the row's first four characters trimmed ("N6.9", "N1").
TEST_F(CodiciPickerTest, NatureTagsNameTheirLineExactly) {
  const struct {
    const char *tag, *riga, *controllo, *codice;
  } casi[] = {
      {"esenz50", "N6.9 - Inversione contabile \u2013 Altri casi", "txtEsenz50", "N6.9"},
      {" esenz12 ", "N1   - Escluse ex art. 15", "txtEsenz12", "N1"},
      {"esenz01", "N2.2 - Non soggette - Altri casi", "txtEsenz01", "N2.2"},
      {"ESENZ12", "N4   - Esenti", nullptr, nullptr},
      {"esenz12x", "N4   - Esenti", nullptr, nullptr},
      {"esenz7", "N4   - Esenti", nullptr, nullptr},
      {"esenz51", "N4   - Esenti", nullptr, nullptr},
      {"", "N4   - Esenti", nullptr, nullptr},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.tag);
    riga = QString::fromUtf8(c.riga);
    const auto prima = testi();
    OpenWithTag<TfrmImpEsenzioneIva>(&f, QString::fromLatin1(c.tag));
    std::map<QString, QString> attesi;
    if (c.controllo) attesi[c.controllo] = c.codice;  // the rate was already empty
    EXPECT_EQ(Changed(prima, testi()), attesi);
    if (c.controllo) f.findChild<Edit *>(c.controllo)->setText(QString());
  }
}

// No selection, an unknown tag or Chiudi: the picker closes and the editor is unchanged.
TEST_F(CodiciPickerTest, NothingIsWrittenWithoutARowOrAKnownTag) {
  const auto prima = testi();
  riga = "USD - Dollaro statunitense";
  for (const char *sbagliato : {"Divisa", "", "paesecliente"}) {
    aperto = true;
    OpenWithTag<TfrmImpDivisa>(&f, QString::fromLatin1(sbagliato));
    EXPECT_FALSE(aperto) << sbagliato;
  }
  riga.clear();  // the empty space below the two rows: nothing is selected
  aperto = true;
  OpenWithTag<TfrmImpSocioUnico>(&f, "sociounico");
  EXPECT_FALSE(aperto);
  mossa = [](CodeTablePicker &d) {
    d.lstRecords->setCurrentRow(0);
    drive::click(d.btnChiudi);
  };
  OpenWithTag<TfrmImpTipoDocumento>(&f, "tipodocumento");
  EXPECT_EQ(Changed(prima, testi()), (std::map<QString, QString>{}));
  EXPECT_TRUE(messages.shown.empty());
}

// The list shows the rows sorted by text, whatever order they come in, in Courier New at
// the picker's size, wide rows scrolling sideways, alternate rows on another background.
TEST_F(CodiciPickerTest, RowsAreSortedAndShownAsEachPickerSays) {
  mossa = [](CodeTablePicker &) {};
  const struct {
    const char *tag;
    void (*apri)(TfrmFattureXML &, const QString &);
    int righe, carattere, larghezza;
  } casi[] = {
      {"statoliquidazioneditta", [](TfrmFattureXML &o, const QString &t) { OpenWithTag<TfrmImpStatoLiquidazione>(&o, t); },
       2, 14, 1600},
      {"sociounico", [](TfrmFattureXML &o, const QString &t) { OpenWithTag<TfrmImpSocioUnico>(&o, t); }, 2, 14, 1200},
      {"regimefiscaleditta", [](TfrmFattureXML &o, const QString &t) { OpenWithTag<TfrmImpRegimeFiscale>(&o, t); },
       18, 12, 1600},
      {"modalitapagamento", [](TfrmFattureXML &o, const QString &t) { OpenWithTag<TfrmImpModalitaPagamento>(&o, t); },
       23, 14, 1500},
      {"paesecliente", [](TfrmFattureXML &o, const QString &t) { OpenWithTag<TfrmImpPaese>(&o, t); }, 249, 14, 700},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.tag);
    int carattere = 0, larghezza = 0, selezionata = 0;
    bool alternate = false;
    QString rigo01, rigo03;
    mossa = [&](CodeTablePicker &d) {
      const RigaMostrata prima{d.lstRecords, 0};
      carattere = prima.font().pixelSize();
      larghezza = prima.sizeHint().width();
      alternate = d.lstRecords->alternatingRowColors();
      selezionata = d.lstRecords->selectedRow();
      rigo01 = d.lblRigo01->text();
      rigo03 = d.lblRigo03->text();
    };
    c.apri(f, QString::fromLatin1(c.tag));
    EXPECT_EQ(righe.size(), c.righe);
    QStringList ordinate = righe;
    std::stable_sort(ordinate.begin(), ordinate.end(),
                     [](const QString &a, const QString &b) { return UpperAscii(a) < UpperAscii(b); });
    EXPECT_EQ(righe, ordinate);
    EXPECT_EQ(carattere, c.carattere);
    EXPECT_EQ(larghezza, c.larghezza);
    EXPECT_TRUE(alternate);
    EXPECT_EQ(selezionata, -1);
    EXPECT_EQ(rigo01, QString::fromUtf8("Immettere una o più parole consecutive presenti nella voce in elenco da "
                                        "cercare e premere il pulsante Trova."));
    EXPECT_EQ(rigo03, "Per richiamare i dati di una voce, selezionarla con un doppio clic.");
  }
  mossa = [](CodeTablePicker &) {};
  OpenWithTag<TfrmImpStatoLiquidazione>(&f, "statoliquidazioneditta");
  EXPECT_EQ(righe, QStringList({QString::fromUtf8("LN - La società NON è in stato di liquidazione"),
                                QString::fromUtf8("LS - La società è in stato di liquidazione")}));
  OpenWithTag<TfrmImpSocioUnico>(&f, "sociounico");
  EXPECT_EQ(righe, QStringList({QString::fromUtf8("SM - Più soci"), "SU - Socio unico"}));
  OpenWithTag<TfrmImpPaese>(&f, "paesecliente");
  const qsizetype nauru = righe.indexOf("NR - Nauru");
  ASSERT_GT(nauru, 0);
  EXPECT_TRUE(righe[nauru - 1].startsWith("NP - ") && righe[nauru + 1].startsWith("NU - "));
  OpenWithTag<TfrmImpProvince>(&f, "provditta");
  EXPECT_EQ(righe.last(), "VV - Vibo Valentia");
}

// Trova goes from one row holding the text to the next, round past the end; the text of
// the last find outlives the picker, so the next opening goes on after the selected row.
TEST_F(CodiciPickerTest, TrovaGoesRoundAndItsTextOutlivesThePicker) {
  QStringList trovate;
  const auto trova = [&](CodeTablePicker &d, const QString &testo, int volte) {
    d.txtTrova->setText(testo);
    for (int i = 0; i < volte; ++i) {
      drive::click(d.btnTrova);
      trovate << TabelleCodici::Codice(d.lstRecords->text(d.lstRecords->selectedRow()));
    }
  };
  mossa = [&](CodeTablePicker &d) {
    trova(d, "xyz", 1);  // a text found nowhere leaves row 0 selected
    trova(d, "iva", 4);
    trova(d, "fattura", 1);
  };
  OpenWithTag<TfrmImpTipoDocumento>(&f, "tipodocumento");
  EXPECT_EQ(trovate, QStringList({"TD01", "TD22", "TD23", "TD27", "TD22", "TD01"}));
  trovate.clear();
  mossa = [&](CodeTablePicker &d) {
    EXPECT_TRUE(d.txtTrova->text().isEmpty());
    trova(d, "fattura", 1);  // the same text as last time: row 0 is passed over
  };
  OpenWithTag<TfrmImpTipoDocumento>(&f, "tipodocumento");
  EXPECT_EQ(trovate, QStringList({"TD02"}));
  EXPECT_TRUE(messages.shown.empty());
}

// Stampa prints the picker's title and every row as listed.
TEST_F(CodiciPickerTest, StampaPrintsTheTitleAndTheSortedRows) {
  ScriptedPrintUi printing;
  printing.cancel = true;
  mossa = [](CodeTablePicker &d) { drive::click(d.btnStampa); };
  OpenWithTag<TfrmImpSocioUnico>(&f, "sociounico");
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const report::PreparedPage &page = printing.printDialogs[0].pages.at(0);
  ASSERT_NE(page.find("txtTitolo"), nullptr);
  EXPECT_EQ(page.find("txtTitolo")->text(), "Tabella Socio Unico");
  ASSERT_NE(page.find("txtRiepilogo"), nullptr);
  EXPECT_EQ(page.find("txtRiepilogo")->lines, QStringList({QString::fromUtf8("SM - Più soci"), "SU - Socio unico"}));
}

}  // namespace
