// The tyre quote editor's entry: the Enter chains with their focus rectangles, the
// fields' keys and exit fix-ups, what makes the amounts stale, the pages, the header
// buttons, the customer finder, the dialogs' buttons, help and hints.
#include <QSignalSpy>

#include "app/CheckDialogs.h"
#include "app/InfoDialogs.h"
#include "app/TfrmCalendario.h"
#include "common/ClienteRecord.h"
#include "registries/TfrmTrovaClienti.h"
#include "tyres/GuidaPneumatici.h"
#include "tyres/RicevutePneFixture.h"

namespace {

class RicevutePneCampiTest : public RicevutePneTest {
protected:
  RicevutePneCampiTest() { apri(); }
  // Enter in each field of the chain, from the first; each step names where the focus is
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

TEST_F(RicevutePneCampiTest, TheHeaderEnterChainsShowOneRectangleAtATime) {
  catena({f.txtDitta, f.txtViaDitta, f.txtCapDitta, f.txtCittaDitta, f.txtProvDitta, f.txtIvaDitta,
          f.txtCodFiscDitta, f.txtLibero01, f.txtLibero02, f.txtCliente, f.txtViaCliente, f.txtCapCliente,
          f.txtCittaCliente, f.txtProvCliente, f.txtIvaCliente, f.txtCodFiscCliente, f.txtRiferimenti, f.txtNumFatt,
          f.txtData},
         {"effDitta", "effViaDitta", "effCapDitta", "effCittaDitta", "effProvDitta", "effIvaDitta", "effCodFiscDitta",
          "effLibero01", "effLibero02", "effCliente", "effViaCliente", "effCapCliente", "effCittaCliente",
          "effProvCliente", "effIvaCliente", "effCodFiscCliente", "effRiferimenti", "effNumFatt", "effData"});
  catena({f.txtPagamento, f.txtBanca, f.txtIban, f.txtNote, f.txtDitta},
         {"effPagamento", "effBanca", "effIban", "effNote", "effDitta"});
  catena({f.txtPercIva, f.txtNote}, {"effPercIva", "effNote"});
}

// The chain stays in its line: the discount leads to the exemption box and no further.
TEST_F(RicevutePneCampiTest, TheLineEnterChainRunsAlongItsLineOnly) {
  f.mostraPagina(3);
  const LineaTrenta &l = f.linea(12);
  catena({l.txtQuant, l.txtCodice, l.txtDesc, l.txtConsumo, l.txtAderenza, l.txtRumore, l.txtOnde, l.txtPrezzo,
          l.txtPercSconto, l.chkEs},
         {"effQuant12", "effCodice12", "effDesc12", "effConsumo12", "effAderenza12", "effRumore12", "effOnde12",
          "effPrezzo12", "effPercSconto12", ""});
  drive::press(l.chkEs, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(l.chkEs));
  EXPECT_EQ(f.paginaVisibile(), 3);

  drive::focus(f.linea(30).txtPercSconto);
  drive::press(f.linea(30).txtPercSconto, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(f.linea(30).chkEs));
  drive::focus(f.linea(3).txtCodice);
  drive::press(f.linea(3).txtCodice, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(haFuoco(f.linea(3).txtDesc));
  EXPECT_EQ(f.findChildren<FocusRect *>().size(), 24 + 270);

  // Tab runs line by line, each exemption box after its discount.
  f.mostraPagina(1);
  drive::focus(f.linea(1).txtPercSconto);
  drive::press(f.linea(1).txtPercSconto, Qt::Key_Tab);
  EXPECT_TRUE(haFuoco(f.linea(1).chkEs));
  drive::press(f.linea(1).chkEs, Qt::Key_Tab);
  EXPECT_TRUE(haFuoco(f.linea(2).txtQuant));
  drive::focus(f.txtRiferimenti);
  drive::press(f.txtRiferimenti, Qt::Key_Tab);
  EXPECT_TRUE(haFuoco(f.txtNumFatt)) << "the header's own order";
  f.mostraPagina(6);
  drive::focus(f.linea(30).chkEs);
  drive::press(f.linea(30).chkEs, Qt::Key_Tab);
  EXPECT_TRUE(haFuoco(f.txtPercIva)) << "below the lines after the last line";
}

TEST_F(RicevutePneCampiTest, LineTextFieldsKeepWhatIsTypedUpToTheirCapacity) {
  const LineaTrenta &l = f.linea(4);
  const struct {
    Edit *field;
    const char *typed, *shown;
  } cases[] = {
      {l.txtCodice, "abc&123456789012345678", "abc&1234567890123456"},
      {l.txtDesc, "pneumatico è nuovo", "pneumatico è nuovo"},
      {l.txtRumore, "72 dB 1", "72 dB "},
  };
  for (const auto &c : cases) {
    drive::focus(c.field);
    drive::type(c.field, QString::fromUtf8(c.typed));
    EXPECT_EQ(c.field->text(), QString::fromUtf8(c.shown));
  }
}

// Leaving a quantity or discount gives at most four decimals; a price two to four.
TEST_F(RicevutePneCampiTest, AmountsAreFixedWhenLeft) {
  const struct {
    bool prezzo;
    const char *text, *shown;
  } cases[] = {
      {false, "2,50", "2,5"},    {false, "007", "7"},         {false, ",5", "0,5"},
      {false, "5,", "5"},        {false, ",", "0"},           {false, ",12345", "0,1235"},
      {false, ",00015", "0,0002"}, {false, ",00035", "0,0004"}, {false, ",99995", "1"},
      {false, "1,,2", ""},       {false, "abc", ""},          {false, "   ", "   "},
      {true, "12", "12,00"},     {true, "12,34567", "12,3457"}, {true, ",5", "0,50"},
      {true, ",", "0,00"},       {true, ",00015", "0,0002"},  {true, ",00035", "0,0004"},
      {true, "-5", "-5,00"},     {true, "1,2,3", "0,00"},     {true, "   ", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    for (Edit *field : c.prezzo ? std::vector<Edit *>{f.linea(9).txtPrezzo}
                                : std::vector<Edit *>{f.linea(1).txtQuant, f.linea(1).txtPercSconto}) {
      f.mostraPagina(field == f.linea(9).txtPrezzo ? 2 : 1);
      drive::focus(field);
      field->setText(QString());
      drive::paste(field, QString::fromUtf8(c.text));
      drive::focus(f.txtNote);
      EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << field->objectName().toStdString();
    }
  }
}

// Any key in a line's quantity, price or discount, or a paste there, empties that line's
// amount and the five totals; in the rate, the totals. A refused key does it too.
TEST_F(RicevutePneCampiTest, KeysAndPastesInAmountsMakeThemStale) {
  enum Azione { Destra, Lettera, Invio, Incolla };
  const struct {
    Edit *field;
    QLabel *importo;
    Azione azione;
  } cases[] = {
      {f.linea(4).txtQuant, f.linea(4).txtImporto, Lettera},
      {f.linea(4).txtQuant, f.linea(4).txtImporto, Invio},
      {f.linea(4).txtPrezzo, f.linea(4).txtImporto, Destra},
      {f.linea(5).txtPercSconto, f.linea(5).txtImporto, Incolla},
      {f.linea(5).txtPrezzo, f.linea(5).txtImporto, Incolla},
      {f.txtPercIva, nullptr, Destra},
      {f.txtPercIva, nullptr, Lettera},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString() + " " + std::to_string(c.azione));
    for (int n = 1; n <= 5; ++n) f.linea(n).txtImporto->setText("2,00");
    totaliCalcolati();
    drive::focus(c.field);
    c.field->setText("1");
    switch (c.azione) {
      case Destra: drive::press(c.field, Qt::Key_Right); break;
      case Lettera: drive::type(c.field, "x."); break;
      case Invio: drive::press(c.field, Qt::Key_Return); break;
      case Incolla: drive::paste(c.field, "2"); break;
    }
    EXPECT_EQ(totali(), QStringList({"", "", "", "", ""}));
    for (int n = 1; n <= 5; ++n) {
      QLabel *amount = f.linea(n).txtImporto;
      EXPECT_EQ(amount->text(), amount == c.importo ? "" : "2,00") << n;
    }
    EXPECT_FALSE(c.field->text().contains('x'));
    EXPECT_FALSE(c.field->text().contains('.'));
  }
  // Ticking an exemption box empties nothing.
  totaliCalcolati();
  drive::click(f.linea(2).chkEs);
  EXPECT_EQ(f.linea(2).txtImporto->text(), "2,00");
  EXPECT_EQ(f.txtTotFattura->text(), "1,00");
}

TEST_F(RicevutePneCampiTest, CalcolaComputesAllThirtyLinesWhicheverPageIsShown) {
  f.txtPercIva->setText("");
  f.linea(1).txtQuant->setText("3");
  f.linea(1).txtPrezzo->setText("12,5");
  f.linea(1).txtPercSconto->setText("10");
  f.linea(29).txtPrezzo->setText("50");
  f.linea(29).chkEs->setChecked(true);
  f.linea(8).txtImporto->setText("7,00");  // a cleared line keeps no old amount
  f.mostraPagina(2);
  drive::click(f.cmdCalcola);
  EXPECT_EQ(f.linea(1).txtImporto->text(), "33,75");
  EXPECT_EQ(f.linea(29).txtQuant->text(), "1");
  EXPECT_EQ(f.linea(8).txtImporto->text(), "");
  EXPECT_EQ(f.txtPercIva->text(), "0");
  EXPECT_EQ(totali(), QStringList({"33,75", "0,00", "33,75", "50,00", "83,75"}));
  EXPECT_EQ(f.paginaVisibile(), 2);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RicevutePneCampiTest, HeaderFieldsFilterAndUpperCaseAsTyped) {
  const struct {
    QWidget *field;
    const char *typed, *shown;
  } cases[] = {
      {f.txtIvaCliente, "12a,3", "123"},
      {f.txtIvaDitta, "0 9", "09"},
      {f.txtCodFiscCliente, " rssmra ", "RSSMRA"},
      {f.txtCodFiscDitta, "abc", "ABC"},
      {f.txtIban, "it60x", "IT60X"},
      {f.txtProvCliente, "mix", "MI"},
      {f.txtProvDitta, "zz", "ZZ"},
      {f.txtCapCliente, "80a1", "80a1"},
      {f.txtPercIva, "22,a5", "22,5"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    drive::focus(c.field);
    drive::type(c.field, QString::fromUtf8(c.typed));
    Edit *edit = qobject_cast<ComboEdit *>(c.field) ? qobject_cast<ComboEdit *>(c.field)->edit()
                                                     : static_cast<Edit *>(c.field);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
  }
  drive::focus(f.txtIvaCliente);
  f.txtIvaCliente->setText("123");
  f.txtIvaCliente->setCursorPosition(3);
  drive::press(f.txtIvaCliente, Qt::Key_Home);
  drive::press(f.txtIvaCliente, Qt::Key_Backspace);
  EXPECT_EQ(f.txtIvaCliente->text(), "12") << "Home is refused, Backspace works";
}

// A province that arrives lower-cased is upper-cased when the customer's is left only.
TEST_F(RicevutePneCampiTest, OnlyTheCustomerProvinceIsUpperCasedWhenLeft) {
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

TEST_F(RicevutePneCampiTest, TheRateIsFixedToFourDecimalsWhenLeft) {
  const std::pair<const char *, const char *> cases[] = {
      {"22", "22"}, {"10,00", "10"}, {"22,5", "22,5"}, {"1,23456", "1,2346"}, {",5", "0,5"},
      {",", ""},    {"abc", ""},     {"", ""},
  };
  for (const auto &[text, shown] : cases) {
    SCOPED_TRACE(text);
    drive::focus(f.txtPercIva);
    f.txtPercIva->setText(QString());
    drive::paste(f.txtPercIva, text);
    drive::focus(f.txtNote);
    EXPECT_EQ(f.txtPercIva->text(), shown);
  }
}

// The date is never typed: Backspace empties it, other keys open the picker, which writes
// the chosen day; impOggi writes today's.
TEST_F(RicevutePneCampiTest, TheDateComesFromThePickerOrToday) {
  int aperture = 0;
  modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
    ++aperture;
    EXPECT_EQ(dialog.lblMemory->text(), "ricevutepne_data");
    dialog.calAppuntamenti->setSelectedDate(QDate(2026, 6, 1));
    dialog.btnImportaDataClick();
  });
  f.txtData->setText("01/01/2026");
  drive::focus(f.txtData);
  drive::press(f.txtData, Qt::Key_Backspace);
  EXPECT_EQ(f.txtData->text(), "");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_A, Qt::Key_Right}) drive::press(f.txtData, key);
  EXPECT_EQ(aperture, 3);
  EXPECT_EQ(f.txtData->text(), "01/06/2026");
  drive::click(f.impOggi);
  EXPECT_EQ(f.txtData->text(), "04/05/2026");
}

TEST_F(RicevutePneCampiTest, ClearingTheIssuerKeepsTheTermsAndTheRate) {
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

TEST_F(RicevutePneCampiTest, TheCheckButtonsOpenTheirCheckWithTheTrimmedValue) {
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
      {f.txtCodFiscCliente, f.btnCodFiscCliente, "12345678901", "iva:12345678901"},
      {f.txtCodFiscCliente, f.btnCodFiscCliente, "RSSMRA70A01H501X ", "cf:RSSMRA70A01H501X"},
      {f.txtCodFiscDitta, f.btnCodFiscDitta, "", "cf:"},
  };
  for (const auto &c : cases) {
    controllato.clear();
    c.field->setText(c.value);
    drive::click(c.button);
    EXPECT_EQ(controllato, c.opened) << c.value;
  }
}

TEST_F(RicevutePneCampiTest, PageArrowsShowTheirPageAndFocusItsFirstQuantity) {
  for (int p = 1; p <= 5; ++p) {
    drive::click(f.imgAvanti[std::size_t(p - 1)]);
    EXPECT_EQ(f.paginaVisibile(), p + 1);
    EXPECT_TRUE(haFuoco(f.linea(5 * p + 1).txtQuant));
    EXPECT_EQ(rettangoliVisibili(), QStringList{QString("effQuant%1").arg(5 * p + 1, 2, 10, QChar('0'))});
  }
  drive::click(f.imgAvanti[5]);
  EXPECT_EQ(f.paginaVisibile(), 6) << "page 6 has no forward arrow";
  for (int p = 6; p >= 2; --p) {
    drive::click(f.imgIndietro[std::size_t(p - 1)]);
    EXPECT_EQ(f.paginaVisibile(), p - 1);
    EXPECT_TRUE(haFuoco(f.linea(5 * p - 9).txtQuant));
  }
  drive::focus(f.txtNote);
  drive::click(f.imgIndietro[0]);
  EXPECT_EQ(f.paginaVisibile(), 1) << "page 1 has no back arrow";
  EXPECT_TRUE(haFuoco(f.txtNote));
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(f.grpPage[std::size_t(p - 1)]->objectName(), QString("grpPage0%1").arg(p));
    EXPECT_EQ(f.linea(5 * p).txtQuant->parentWidget(), f.grpPage[std::size_t(p - 1)]);
  }
}

TEST_F(RicevutePneCampiTest, TheCustomerFinderFillsTheThirteenControls) {
  using C = ClienteFields;
  AccodaSchede<TCliente>(ArchivioClienti, {{{C::Cognome, " Rossi "},
                                            {C::Nome, "Mario"},
                                            {C::IndirizzoRes, "Via Roma 1"},
                                            {C::CapRes, "80100"},
                                            {C::ComuneRes, "Napoli"},
                                            {C::ProvRes, "NA"},
                                            {C::CodFisc, "RSSMRA70A01H501X"},
                                            {C::PartitaIva, "01234567890"},
                                            {C::Veicolo, "Autovettura"},
                                            {C::Marca, "Fiat Tipo"},
                                            {C::Telaio, "ZFA123"},
                                            {C::Immatricolazione, "01/01/2020"},
                                            {C::Alimentazione, "Benzina"}}});
  modal.script<TfrmTrovaClienti>([](TfrmTrovaClienti &dialog) {
    EXPECT_EQ(dialog.lblMemory->text(), "ricevute_pneumatici");
    dialog.btnCercaClick();
    dialog.lstRecords->setCurrentRow(0);
    dialog.lstRecordsDblClick();
  });
  f.memTarga->setText("OLD");
  f.txtRiferimenti->setText("rif");
  f.txtDitta->setText("Gomme");
  f.linea(1).txtQuant->setText("2");
  drive::click(f.impCliente);
  const std::pair<QString, QString> shown[] = {
      {f.txtCliente->text(), "Rossi Mario"},      {f.txtViaCliente->text(), "Via Roma 1"},
      {f.txtCapCliente->text(), "80100"},         {f.txtCittaCliente->text(), "Napoli"},
      {f.txtProvCliente->text(), "NA"},           {f.txtCodFiscCliente->text(), "RSSMRA70A01H501X"},
      {f.txtIvaCliente->text(), "01234567890"},   {f.memVeicolo->text(), "Autovettura"},
      {f.memMarca->text(), "Fiat Tipo"},          {f.memColore->text(), "ZFA123"},
      {f.memImmatricolazione->text(), "01/01/2020"}, {f.memAlimentazione->text(), "Benzina"},
      {f.memTarga->text(), ""},                   {f.txtRiferimenti->text(), "rif"},
      {f.txtDitta->text(), "Gomme"},              {f.linea(1).txtQuant->text(), "2"},
  };
  for (const auto &[got, want] : shown) EXPECT_EQ(got, want);
}

// Every dialog button opens its dialog, announced first by class.
TEST_F(RicevutePneCampiTest, DialogButtonsOpenTheirDialogs) {
  QSignalSpy aperture(&f, &TfrmRicevutePne::aperturaDialogo);
  const std::pair<QAbstractButton *, const char *> cases[] = {
      {f.cmdTrova, "TfrmTrovaRicevutePne"}, {f.cmdSospese, "TfrmSospeseRicPne"},
      {f.cmdAnteprima, "TfrmAnteprimaRicPne"}, {f.cmdStampa, "TfrmStampaRicPne"},
      {f.cmdPDF, "TfrmCrea_PDF_RicPne"},    {f.cmdEsporta, "TfrmExpRicevutePne"},
      {f.cmdDatiComputer, "TfrmDatiVeicolo"}, {f.linea(3).impMag, "TfrmImportaMagazzinoPne"},
  };
  for (const auto &[button, dialog] : cases) {
    modal.shownClasses.clear();
    drive::click(button);
    ASSERT_FALSE(aperture.isEmpty());
    EXPECT_EQ(aperture.takeLast().at(1).toString(), dialog);
    EXPECT_EQ(modal.shownClasses, std::vector<QString>{dialog});
  }
  modal.shownClasses.clear();
  drive::click(f.btnLogo);
  EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmLogo"});
}

TEST_F(RicevutePneCampiTest, HelpShowsTheSevenParagraphsOfTheTyreQuotes) {
  QString titolo, testo;
  modal.script<TfrmGuida>([&](TfrmGuida &guida) {
    titolo = guida.lblTitolo->text();
    testo = guida.txtGuida->toPlainText();
  });
  drive::click(f.cmdGuida);
  EXPECT_EQ(titolo, "Applicazione Preventivi per pneumatici.");
  EXPECT_EQ(testo, GuidaPneumatici::Preventivi().replace("\r\n", "\n"));
  EXPECT_EQ(GuidaPneumatici::Preventivi().split("\r\n\r\n").size(), 7);
}

TEST_F(RicevutePneCampiTest, HintsSayWhatEachControlDoes) {
  const std::pair<QWidget *, const char *> cases[] = {
      {f.cmdNuovo, "Prepara la schermata per l'emissione di un nuovo preventivo."},
      {f.cmdSalva, "Salva o aggiorna il preventivo corrente."},
      {f.cmdPrimo, "Visualizza il primo preventivo in archivio."},
      {f.cmdUltimo, "Visualizza l'ultimo preventivo in archivio."},
      {f.cmdNumerazione, "Imposta il numero iniziale per la numerazione dei preventivi per pneumatici."},
      {f.cmdPDF, "Esporta il preventivo corrente in formato PDF."},
      {f.cmdTrova, "Trova un preventivo in archivio."},
      {f.cmdSospese, "Visualizza il riepilogo dei preventivi in sospeso."},
      {f.cmdEsporta, "Esporta i preventivi in archivio in un file di Microsoft Excel."},
      {f.cmdEsci, "Esci da questa schermata di lavoro."},
      {f.btnCancDitta, "Cancella i dati della Ditta emittente."},
      {f.btnLogo, "Carica il logo della Ditta emittente."},
      {f.btnCodFiscCliente, "Controlla il codice fiscale."},
      {f.impCliente, "Importa i dati del cliente e del veicolo dall'archivio anagrafico."},
      {f.cmdDatiComputer, "Apri la finestra per l'inserimento dei dati del veicolo."},
      {f.impOggi, "Inserisci la data corrente."},
      {f.cmdCalcola, "Effettua il calcolo dei totali."},
      {f.imgAvanti[0], "Visualizza i prossimi cinque articoli."},
      {f.linea(1).chkEs, "Contrassegna come articolo esente da IVA."},
      {f.chkSaldata, "Contrassegna come preventivo in sospeso."},
      {f.imgIndietro[0], ""},
      {f.grpPage[0], ""},
  };
  // The whole design width, wider than the test screen.
  f.setWindowState(Qt::WindowNoState);
  f.resize(1016, 713);
  for (const auto &[control, hint] : cases) {
    f.panInfo->setText("-");
    drive::hover(control);
    EXPECT_EQ(f.panInfo->text(), QString::fromUtf8(hint)) << control->objectName().toStdString();
  }
}

}  // namespace
