// The 30-line transport document editor's entry: the Enter rings with their focus
// rectangles, the keys and exit fix-ups of the header and line fields, what makes the
// amounts stale, the date picker, the article picker of a line, the dialogs' buttons and
// the hints.
#include "app/CheckDialogs.h"
#include "app/InfoDialogs.h"
#include "app/TfrmCalendario.h"
#include "common/ArticoloRecord.h"
#include "common/ClienteRecord.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/DDTBreviFixture.h"
#include "salesdocs/GuidaPreventivi.h"
#include "salesdocs/TfrmImportaMagazzino_PB.h"

namespace {

class DDTBreviCampiTest : public DDTBreviTest {
protected:
  DDTBreviCampiTest() { apri(); }
  // Enter in each field of the ring, from the first; each step names where the focus is
  // and which rectangle alone shows.
  void catena(const std::vector<QWidget *> &campi, const QStringList &rettangoli) {
    drive::focus(campi.front());
    for (std::size_t i = 0; i + 1 < campi.size(); ++i) {
      SCOPED_TRACE(campi[i]->objectName().toStdString());
      drive::press(campi[i], Qt::Key_Return);
      EXPECT_TRUE(haFuoco(campi[i + 1])) << campi[i + 1]->objectName().toStdString();
      const QString atteso = rettangoli.at(qsizetype(i + 1));
      EXPECT_EQ(rettangoliVisibili(), atteso.isEmpty() ? QStringList() : QStringList{atteso});
    }
  }
};

TEST_F(DDTBreviCampiTest, TheHeaderEnterRingRunsRoundTheTwentyThreeFields) {
  int calendari = 0;
  modal.script<TfrmCalendario>([&](TfrmCalendario &) { ++calendari; });
  catena({f.txtDitta, f.txtViaDitta, f.txtCapDitta, f.txtCittaDitta, f.txtProvDitta, f.txtIvaDitta,
          f.txtCodFiscDitta, f.txtLibero01, f.txtLibero02, f.txtCliente, f.txtViaCliente, f.txtCapCliente,
          f.txtCittaCliente, f.txtProvCliente, f.txtIvaCliente, f.txtCodFiscCliente, f.txtRiferimenti, f.txtNumFatt,
          f.txtData, f.txtPagamento, f.txtBanca, f.txtIban, f.txtNote, f.txtDitta},
         {"effDitta", "effViaDitta", "effCapDitta", "effCittaDitta", "effProvDitta", "effIvaDitta", "effCodFiscDitta",
          "effLibero01", "effLibero02", "effCliente", "effViaCliente", "effCapCliente", "effCittaCliente",
          "effProvCliente", "effIvaCliente", "effCodFiscCliente", "effRiferimenti", "effNumFatt", "effData",
          "effPagamento", "effBanca", "effIban", "effNote", "effDitta"});
  EXPECT_EQ(calendari, 0) << "Enter in the date moves on";
  catena({f.txtPercIva, f.txtNote}, {"effPercIva", "effNote"});
}

// Within a line Enter runs quantity, code, description, price, discount, exemption box and
// stops there; Enter on the box does nothing.
TEST_F(DDTBreviCampiTest, TheLineEnterChainRunsAlongItsLineOnly) {
  f.mostraPagina(2);
  const LineaTrenta &l = f.linea(7);
  catena({l.txtQuant, l.txtCodice, l.txtDesc, l.txtPrezzo, l.txtPercSconto, l.chkEs},
         {"effQuant07", "effCodice07", "effDesc07", "effPrezzo07", "effPercSconto07", ""});
  drive::press(l.chkEs, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(l.chkEs));
  EXPECT_FALSE(l.chkEs->isChecked());
  EXPECT_EQ(l.txtConsumo, nullptr) << "no tyre label columns";
  f.mostraPagina(6);
  drive::focus(f.linea(30).txtDesc);
  drive::press(f.linea(30).txtDesc, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(f.linea(30).txtPrezzo));
  EXPECT_EQ(f.findChildren<FocusRect *>().size(), 24 + 150);
}

TEST_F(DDTBreviCampiTest, FieldsFilterAndUpperCaseAsTheirRowSays) {
  const struct {
    QWidget *field;
    const char *typed, *shown;
  } cases[] = {
      {f.txtNumFatt, "ab-12/c", "AB12C"},
      {f.txtNumFatt, "12345678901", "1234567890"},
      {f.txtIvaCliente, "12a,3", "123"},
      {f.txtCodFiscCliente, "rssmra ", "RSSMRA"},
      {f.txtCodFiscCliente, "èx y", "èXY"},
      {f.txtIban, "it60x", "IT60X"},
      {f.txtProvDitta, "mix", "MI"},
      {f.txtCapCliente, "80a1", "80a1"},
      {f.txtPercIva, "22,a5", "22,5"},
      {f.linea(2).txtCodice, "abc&/1234567890123456", "abc&/123456789012345"},
      {f.linea(2).txtDesc, "èàÉ&/<>£ ok-1,2.", " ok-1,2."},
      {f.linea(2).txtDesc, "ã ø ° €", "ã ø ° €"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    Edit *edit = qobject_cast<ComboEdit *>(c.field) ? qobject_cast<ComboEdit *>(c.field)->edit()
                                                     : static_cast<Edit *>(c.field);
    edit->setText(QString());
    drive::focus(c.field);
    drive::type(c.field, QString::fromUtf8(c.typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
  }
}

// Provinces: the customer's is upper-cased when left too, the issuer's only by a key.
TEST_F(DDTBreviCampiTest, OnlyTheCustomerProvinceIsUpperCasedWhenLeft) {
  f.txtProvCliente->setText("na");
  f.txtProvDitta->setText("mi");
  drive::focus(f.txtProvCliente);
  drive::focus(f.txtProvDitta);
  drive::focus(f.txtNote);
  EXPECT_EQ(f.txtProvCliente->text(), "NA");
  EXPECT_EQ(f.txtProvDitta->text(), "mi");
  EXPECT_EQ(f.txtProvCliente->count(), 112);
  EXPECT_EQ(f.txtProvCliente->itemIndex(), -1);
}

// Leaving a quantity, discount or rate: four decimals, number text, a lone comma "0";
// a price: two to four decimals. Halves go up on the decimal value; no number is cut.
TEST_F(DDTBreviCampiTest, NumbersAreFixedWhenLeft) {
  enum Tipo { Numero, Prezzo };
  const struct {
    Tipo tipo;
    const char *text, *shown;
  } cases[] = {
      {Numero, "3", "3"},        {Numero, "2,5", "2,5"},       {Numero, ",", "0"},     {Numero, ",5", "0,5"},
      {Numero, "5,", "5"},       {Numero, "007", "7"},         {Numero, ",12345", "0,1235"},
      {Numero, ",00035", "0,0004"}, {Numero, "1,2,3", ""},     {Numero, "", ""},       {Numero, "10,50", "10,5"},
      {Numero, "22,00", "22"},   {Prezzo, "12", "12,00"},      {Prezzo, "12,5", "12,50"},
      {Prezzo, "12,345", "12,345"}, {Prezzo, "1,23456", "1,2346"}, {Prezzo, "0,99999", "1,00"},
      {Prezzo, ",", "0,00"},     {Prezzo, "1,2,3", "0,00"},    {Prezzo, "", ""},
      {Prezzo, "12345678", "12345678,00"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<Edit *> campi = c.tipo == Prezzo ? std::vector<Edit *>{f.linea(2).txtPrezzo}
                                                       : std::vector<Edit *>{f.linea(1).txtQuant,
                                                                             f.linea(1).txtPercSconto, f.txtPercIva};
    for (Edit *field : campi) {
      drive::focus(field);
      field->setText(QString());
      drive::paste(field, QString::fromUtf8(c.text));
      drive::focus(f.txtNote);
      EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << field->objectName().toStdString();
    }
  }
  // No key cuts a number, not even in the fields where a key release once did.
  f.linea(2).txtPrezzo->setText("1234567890,00");
  f.linea(10).txtPercSconto->setText("12345678");
  for (Edit *field : {f.linea(2).txtPrezzo, f.linea(10).txtPercSconto}) {
    f.mostraPagina(field == f.linea(2).txtPrezzo ? 1 : 2);
    drive::focus(field);
    drive::press(field, Qt::Key_Left);
  }
  EXPECT_EQ(f.linea(2).txtPrezzo->text(), "1234567890,00");
  EXPECT_EQ(f.linea(10).txtPercSconto->text(), "12345678");
}

// Any key in a line's quantity, price or discount empties that line's amount and the
// five totals, a refused key too; in the rate, the totals only.
TEST_F(DDTBreviCampiTest, KeysInAmountsMakeThemStale) {
  const struct {
    Edit *field;
    QLabel *importo;
    Qt::Key key;
  } cases[] = {
      {f.linea(4).txtQuant, f.linea(4).txtImporto, Qt::Key_A},
      {f.linea(4).txtPrezzo, f.linea(4).txtImporto, Qt::Key_Right},
      {f.linea(5).txtPercSconto, f.linea(5).txtImporto, Qt::Key_Return},
      {f.txtPercIva, nullptr, Qt::Key_Period},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString());
    for (int n = 1; n <= 5; ++n) f.linea(n).txtImporto->setText("2,00");
    for (QLabel *total : {f.txtTotImponibile, f.txtTotImposta, f.txtTotIva, f.txtTotEsente, f.txtTotFattura})
      total->setText("1,00");
    drive::focus(c.field);
    c.field->setText("1");
    drive::press(c.field, c.key);
    EXPECT_EQ(totali(), QStringList({"", "", "", "", ""}));
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(f.linea(n).txtImporto->text(), f.linea(n).txtImporto == c.importo ? "" : "2,00") << n;
    EXPECT_EQ(c.field->text(), "1");
  }
}

// The date is never typed: Backspace and Delete empty it, Enter moves on, every other key
// opens the picker with "dataddt_pb", which writes the chosen day; impOggi writes today's.
TEST_F(DDTBreviCampiTest, TheDateComesFromThePickerOrToday) {
  int aperture = 0;
  modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
    ++aperture;
    EXPECT_EQ(dialog.lblMemory->text(), "dataddt_pb");
    dialog.calAppuntamenti->setSelectedDate(QDate(2026, 6, 1));
    dialog.btnImportaDataClick();
  });
  EXPECT_TRUE(f.txtData->isReadOnly());
  f.txtData->setText("01/01/2026");
  drive::focus(f.txtData);
  drive::press(f.txtData, Qt::Key_Delete);
  EXPECT_EQ(f.txtData->text(), "");
  for (Qt::Key key : {Qt::Key_A, Qt::Key_Left, Qt::Key_5}) drive::press(f.txtData, key);
  EXPECT_EQ(aperture, 3);
  EXPECT_EQ(f.txtData->text(), "01/06/2026");
  drive::click(f.impOggi);
  EXPECT_EQ(f.txtData->text(), "04/05/2026");
}

TEST_F(DDTBreviCampiTest, ClearingTheIssuerKeepsTheTermsAndTheRate) {
  for (Edit *edit : {f.txtDitta, f.txtViaDitta, f.txtCapDitta, f.txtCittaDitta, f.txtProvDitta->edit(),
                     f.txtIvaDitta, f.txtCodFiscDitta, f.txtLibero01, f.txtLibero02, f.txtPagamento, f.txtBanca,
                     f.txtIban, f.txtPercIva, f.txtCliente})
    edit->setText("x");
  drive::click(f.btnCancDitta);
  for (Edit *edit : {f.txtDitta, f.txtViaDitta, f.txtCapDitta, f.txtCittaDitta, f.txtProvDitta->edit(),
                     f.txtIvaDitta, f.txtCodFiscDitta, f.txtLibero01, f.txtLibero02})
    EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
  for (Edit *edit : {f.txtPagamento, f.txtBanca, f.txtIban, f.txtPercIva, f.txtCliente}) EXPECT_EQ(edit->text(), "x");
  EXPECT_TRUE(haFuoco(f.txtDitta));
}

TEST_F(DDTBreviCampiTest, TheCheckButtonsOpenTheirCheckWithTheTrimmedValue) {
  QString controllato;
  modal.script<TfrmCodFisc>([&](TfrmCodFisc &dialog) { controllato = "cf:" + dialog.txtCodFisc->text(); });
  modal.script<TfrmPartitaIva>([&](TfrmPartitaIva &dialog) { controllato = "iva:" + dialog.txtPartitaIva->text(); });
  const struct {
    Edit *field;
    PictureButton *button;
    const char *value, *opened;
  } cases[] = {
      {f.txtIvaDitta, f.btnIvaDitta, " 01234567890 ", "iva:01234567890"},
      {f.txtIvaCliente, f.btnIvaCliente, "", "iva:"},
      {f.txtCodFiscCliente, f.btnCodFiscCliente, "12345", "iva:12345"},
      {f.txtCodFiscCliente, f.btnCodFiscCliente, " RSSMRA70A01H501X ", "cf:RSSMRA70A01H501X"},
      {f.txtCodFiscDitta, f.btnCodFiscDitta, "", "cf:"},
  };
  for (const auto &c : cases) {
    controllato.clear();
    c.field->setText(c.value);
    drive::click(c.button);
    EXPECT_EQ(controllato, c.opened) << c.value;
    EXPECT_EQ(c.field->text(), c.value) << "nothing written back";
  }
}

TEST_F(DDTBreviCampiTest, TheCustomerFinderFillsSevenFieldsAndKeepsTheReferences) {
  using C = ClienteFields;
  AccodaSchede<TCliente>(ArchivioClienti, {{{C::Cognome, " Rossi "},
                                            {C::Nome, "Mario"},
                                            {C::IndirizzoRes, "Via Roma 1"},
                                            {C::CapRes, "80100"},
                                            {C::ComuneRes, "Napoli"},
                                            {C::ProvRes, "NA"},
                                            {C::CodFisc, "RSSMRA70A01H501X"},
                                            {C::PartitaIva, "01234567890"}}});
  f.txtRiferimenti->setText("rif");
  scegliPrimoCliente("ddt_pb");
  EXPECT_EQ(QStringList({f.txtCliente->text(), f.txtViaCliente->text(), f.txtCapCliente->text(),
                         f.txtCittaCliente->text(), f.txtProvCliente->text(), f.txtCodFiscCliente->text(),
                         f.txtIvaCliente->text(), f.txtRiferimenti->text()}),
            QStringList({"Rossi Mario", "Via Roma 1", "80100", "Napoli", "NA", "RSSMRA70A01H501X", "01234567890",
                         "rif"}));
}

// The article of line 7 with the quantity 3 offered: code, description and price of that
// line change; its quantity, discount and exemption and every other line stay.
TEST_F(DDTBreviCampiTest, TheArticlePickerFillsOnlyItsLine) {
  using A = ArticoloFields;
  Accoda(ArchivioMagazzino, std::vector<TArticolo>{Scheda<TArticolo>({{A::Codice, "FR-01"},
                                                                      {A::Descrizione, "Pastiglie freno"},
                                                                      {A::Prezzo, "45,50"},
                                                                      {A::Giacenza, "10"},
                                                                      {A::Costo, "20"},
                                                                      {A::Valore, "200"}})});
  QString tag, quantita;
  modal.script<TfrmImportaMagazzino_PB>([&](TfrmImportaMagazzino_PB &d) {
    tag = d.lblMemory->text();
    quantita = d.txtQuant->text();
    drive::click(d.btnCerca);
    d.lstRecords->setCurrentRow(0);
    d.lstRecordsClick();
    drive::click(d.btnNonAggiornare);
  });
  f.mostraPagina(2);
  f.linea(7).txtQuant->setText(" 3 ");
  f.linea(7).txtPercSconto->setText("5");
  f.linea(7).chkEs->setChecked(true);
  f.linea(8).txtCodice->setText("keep");
  drive::click(f.linea(7).impMag);
  EXPECT_EQ(tag, "ddt_art_07");
  EXPECT_EQ(quantita, "3");
  EXPECT_EQ(f.linea(7).txtCodice->text(), "FR-01");
  EXPECT_EQ(f.linea(7).txtDesc->text(), "Pastiglie freno");
  EXPECT_EQ(f.linea(7).txtPrezzo->text(), "45,50");
  EXPECT_EQ(f.linea(7).txtQuant->text(), " 3 ");
  EXPECT_EQ(f.linea(7).txtPercSconto->text(), "5");
  EXPECT_TRUE(f.linea(7).chkEs->isChecked());
  EXPECT_EQ(f.linea(8).txtCodice->text(), "keep");
  EXPECT_EQ(f.linea(6).txtCodice->text(), "");

  f.linea(9).txtQuant->setText("  ");
  drive::click(f.linea(9).impMag);
  EXPECT_EQ(quantita, "0") << "the picker's own start";
}

// Every dialog opens announced by its caller tag and class.
TEST_F(DDTBreviCampiTest, DialogButtonsOpenTheirDialogsWithTheirTags) {
  aperture({
      {f.cmdTrova, "ddt", "TfrmTrovaDDT_PB"},
      {f.cmdSospese, "", "TfrmSospesiDDT_PB"},
      {f.cmdAnteprima, "", "TfrmAnteprimaDDT_PB"},
      {f.cmdStampa, "", "TfrmStampaDDT_PB"},
      {f.cmdPDF, "", "TfrmCrea_PDF_DDT_PB"},
      {f.cmdEsporta, "", "TfrmExpDDT_PB"},
      {f.cmdDatiBlocco, "ddt", "TfrmDatiTrasporto_PB"},
      {f.impCliente, "ddt_pb", "TfrmTrovaClienti"},
      {f.linea(3).impMag, "ddt_art_03", "TfrmImportaMagazzino_PB"},
      {f.btnLogo, "", "TfrmLogo"},
      {f.cmdGuida, "", "TfrmGuida"},
  });
  EXPECT_EQ(f.cmdDatiBlocco->objectName(), "cmdDatiTrasporto");
  EXPECT_EQ(f.cmdDatiBlocco->text(), "Dati trasporto");
}

TEST_F(DDTBreviCampiTest, HelpIsThePageOfTheSalesDocuments) {
  QString titolo, testo;
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  drive::click(f.cmdGuida);
  EXPECT_EQ(titolo, "Emissione di preventivi e DDT.");
  EXPECT_EQ(testo, GuidaPreventivi::Testo().replace("\r\n", "\n"));
}

TEST_F(DDTBreviCampiTest, HintsSayWhatEachControlDoes) {
  suggerimenti({
      {f.cmdNuovo, "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto."},
      {f.cmdSalva, "Salva o aggiorna il Documento di Trasporto corrente."},
      {f.cmdSospese, "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati."},
      {f.cmdPrimo, "Visualizza il primo Documento di Trasporto in archivio."},
      {f.cmdAvanti, "Visualizza il Documento di Trasporto successivo in archivio."},
      {f.cmdNumerazione, "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto."},
      {f.cmdEsporta, "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel."},
      {f.cmdDatiBlocco, "Apri la finestra per l'inserimento dei dati del trasporto."},
      {f.cmdCalcola, "Effettua il calcolo dei totali."},
      {f.linea(23).chkEs, "Contrassegna come articolo esente da IVA."},
      {f.chkSaldata, "Contrassegna come Documento di Trasporto consegnato."},
      {f.linea(30).impMag, "Importa i dati dell'articolo dal magazzino."},
      {f.imgAvanti[0], "Visualizza i prossimi cinque articoli."},
      {f.imgIndietro[5], "Visualizza i cinque articoli precedenti."},
  });
}

}  // namespace
