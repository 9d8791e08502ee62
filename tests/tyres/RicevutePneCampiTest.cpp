// The tyre quote editor's entry: the Enter chains with their focus rectangles, the
// fields' keys and exit fix-ups, what makes the amounts stale, Calcola and the pages.
#include "support/Tabulazione.h"
#include "tyres/RicevutePneFixture.h"

namespace {

class RicevutePneCampiTest : public RicevutePneTest {
protected:
  // Opens the editor before each test.
  RicevutePneCampiTest() { apri(); }
};

TEST_F(RicevutePneCampiTest, TheHeaderEnterChainsShowOneRectangleAtATime) {
  // catena checks that Enter moves along the fields and that only the named rectangle shows each
  // time. The second chain wraps from the note back to the issuer's name, and the rate leads to
  // the note.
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

// The four columns of the tyre's EU label are headed on every page by their pictures, drawn
// white on dark blue and each its own, in place of words; each stands over its field.
TEST_F(RicevutePneCampiTest, TheLabelColumnsAreHeadedByTheirPictograms) {
  const char *const nomi[4] = {"imgConsumo", "imgAderenza", "imgRumore", "imgOnde"};
  for (int p = 0; p < 6; ++p) {
    SCOPED_TRACE(p + 1);
    QWidget *pagina = f.grpPage[std::size_t(p)];
    const LineaTrenta &l = f.linea(5 * p + 1);
    QWidget *const campi[4] = {l.txtConsumo, l.txtAderenza, l.txtRumore, l.txtOnde};
    std::vector<QImage> disegni;
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(nomi[k]);
      const QList<QLabel *> trovati = pagina->findChildren<QLabel *>(nomi[k]);
      ASSERT_EQ(trovati.size(), 1);
      QLabel *picture = trovati.front();
      // Each picture sits at its field's x, at y 42, and is 40 by 19.
      EXPECT_EQ(picture->geometry(), QRect(campi[k]->x(), 42, 40, 19));
      EXPECT_TRUE(picture->text().isEmpty());
      // A picture needs more than 20 white pixels.
      ControllaPittogramma(picture->grab().toImage(), QSize(40, 19), 20, disegni);
    }
    // No label on the page may still carry the column's old word.
    for (const QLabel *label : pagina->findChildren<QLabel *>())
      for (const char *parola : {"Cons.", "Ader.", "dB", "Onde"}) EXPECT_NE(label->text(), parola);
  }
}

// The chain stays in its line: the discount leads to the exemption box and no further.
TEST_F(RicevutePneCampiTest, TheLineEnterChainRunsAlongItsLineOnly) {
  f.mostraPagina(3);
  const LineaTrenta &l = f.linea(12);
  // The exemption box has no rectangle, hence the empty name.
  catena({l.txtQuant, l.txtCodice, l.txtDesc, l.txtConsumo, l.txtAderenza, l.txtRumore, l.txtOnde, l.txtPrezzo,
          l.txtPercSconto, l.chkEs},
         {"effQuant12", "effCodice12", "effDesc12", "effConsumo12", "effAderenza12", "effRumore12", "effOnde12",
          "effPrezzo12", "effPercSconto12", ""});
  // Enter on the box goes nowhere: the focus and the page stay.
  drive::press(l.chkEs, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(l.chkEs));
  EXPECT_EQ(f.paginaVisibile(), 3);

  drive::focus(f.linea(30).txtPercSconto);
  drive::press(f.linea(30).txtPercSconto, Qt::Key_Return);
  EXPECT_TRUE(haFuoco(f.linea(30).chkEs));
  drive::focus(f.linea(3).txtCodice);
  // Ctrl+Enter in the code field moves on like Enter.
  drive::press(f.linea(3).txtCodice, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(haFuoco(f.linea(3).txtDesc));
  // 270 is 30 lines × 9 fields with rectangles (quantity to discount); 24 is the 19 header
  // rectangles plus payment, bank, IBAN, note and rate.
  EXPECT_EQ(f.findChildren<FocusRect *>().size(), 24 + 270);

  // Tab runs line by line, each exemption box after its discount.
  f.mostraPagina(3);
  drive::focus(f.linea(12).txtPercSconto);
  drive::press(f.linea(12).txtPercSconto, Qt::Key_Tab);
  EXPECT_TRUE(haFuoco(f.linea(12).chkEs));
  drive::press(f.linea(12).chkEs, Qt::Key_Tab);
  EXPECT_TRUE(haFuoco(f.linea(13).txtQuant));
  // Page 1 alone: its five boxes come after the last field of line 5, in the order of lines
  // 2, 4, 5, 3, 1; then, past the hidden pages, the rate below the lines.
  f.mostraPagina(1);
  std::vector<QString> pagina1;
  for (int n = 1; n <= 5; ++n) {
    const LineaTrenta &riga = f.linea(n);
    for (QWidget *campo : {riga.txtQuant, riga.txtCodice, riga.txtDesc, riga.txtConsumo, riga.txtAderenza,
                           riga.txtRumore, riga.txtOnde, riga.txtPrezzo, riga.txtPercSconto})
      pagina1.push_back(campo->objectName());
  }
  for (int n : {2, 4, 5, 3, 1}) pagina1.push_back(f.linea(n).chkEs->objectName());
  pagina1.push_back("txtPercIva");
  EXPECT_EQ(Tabulazione(f.linea(1).txtQuant, pagina1.size()), pagina1);
  drive::focus(f.txtRiferimenti);
  drive::press(f.txtRiferimenti, Qt::Key_Tab);
  // Outside the lines, Tab keeps the header's own order.
  EXPECT_TRUE(haFuoco(f.txtNumFatt)) << "the header's own order";
  f.mostraPagina(6);
  drive::focus(f.linea(30).chkEs);
  drive::press(f.linea(30).chkEs, Qt::Key_Tab);
  EXPECT_TRUE(haFuoco(f.txtPercIva)) << "below the lines after the last line";
}

TEST_F(RicevutePneCampiTest, LineTextFieldsKeepWhatIsTypedUpToTheirCapacity) {
  // Capacities as the cases show them: the code keeps 20 characters ("abc&" plus 16 digits), and
  // the noise field keeps 6 ("72 dB "); the accented description is kept whole.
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

// Leaving a quantity or discount gives at most four decimals; a price two to four. A
// paste holding a letter, a sign or a blank is refused, so the empty field stays empty.
TEST_F(RicevutePneCampiTest, AmountsAreFixedWhenLeft) {
  const struct {
    bool prezzo;
    const char *text, *shown;
  } cases[] = {
      {false, "2,50", "2,5"},    {false, "007", "7"},         {false, ",5", "0,5"},
      {false, "5,", "5"},        {false, ",", "0"},           {false, ",12345", "0,1235"},
      {false, ",00015", "0,0002"}, {false, ",00035", "0,0004"}, {false, ",99995", "1"},
      {false, "1,,2", ""},       {false, "abc", ""},          {false, "   ", ""},
      {true, "12", "12,00"},     {true, "12,34567", "12,3457"}, {true, ",5", "0,50"},
      {true, ",", "0,00"},       {true, ",00015", "0,0002"},  {true, ",00035", "0,0004"},
      {true, "-5", ""},          {true, "1,2,3", "0,00"},     {true, "   ", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    for (Edit *field : c.prezzo ? std::vector<Edit *>{f.linea(9).txtPrezzo}
                                : std::vector<Edit *>{f.linea(1).txtQuant, f.linea(1).txtPercSconto}) {
      f.mostraPagina(field == f.linea(9).txtPrezzo ? 2 : 1);
      drive::focus(field);
      // The field is emptied before the paste, so a refused paste leaves it empty.
      field->setText(QString());
      drive::paste(field, QString::fromUtf8(c.text));
      // Moving the focus to the note triggers the exit fix-up.
      drive::focus(f.txtNote);
      EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << field->objectName().toStdString();
    }
  }
}

// Any key in a line's quantity, price or discount, or a paste there, empties that line's
// amount and the five totals; in the rate, the totals. A refused key does it too, and so
// does a click on the line's exemption box.
TEST_F(RicevutePneCampiTest, KeysAndPastesInAmountsMakeThemStale) {
  // Right arrow, typing the refused "x.", Enter, and a paste.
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
    // Five line amounts and the totals are seeded, so the test can see exactly which ones the
    // action empties.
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
    // The totals always empty. Only the edited line's amount empties, and the rate (importo null)
    // empties no line amount.
    EXPECT_EQ(totali(), QStringList({"", "", "", "", ""}));
    for (int n = 1; n <= 5; ++n) {
      QLabel *amount = f.linea(n).txtImporto;
      EXPECT_EQ(amount->text(), amount == c.importo ? "" : "2,00") << n;
    }
    // The refused characters never reach the field.
    EXPECT_FALSE(c.field->text().contains('x'));
    EXPECT_FALSE(c.field->text().contains('.'));
  }
  // Ticking a line's exemption box empties that line's amount and the totals too.
  totaliCalcolati();
  drive::click(f.linea(2).chkEs);
  EXPECT_EQ(f.linea(2).txtImporto->text(), "");
  EXPECT_EQ(f.linea(3).txtImporto->text(), "2,00");
  EXPECT_EQ(totali(), QStringList({"", "", "", "", ""}));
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

// VAT numbers keep digits only. The tax code and IBAN are upper-cased, and the tax code drops its
// blanks. The province keeps two letters, upper-cased. The postcode is left unfiltered, and the
// rate keeps digits and the comma. Combo fields are read through their inner edit.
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
  // The filter leaves the editing keys working: Home then Backspace deletes nothing, and End then
  // Backspace deletes the last digit.
  drive::press(f.txtIvaCliente, Qt::Key_Home);
  drive::press(f.txtIvaCliente, Qt::Key_Backspace);
  EXPECT_EQ(f.txtIvaCliente->text(), "123") << "Home moves to the start, before which Backspace has nothing";
  drive::press(f.txtIvaCliente, Qt::Key_End);
  drive::press(f.txtIvaCliente, Qt::Key_Backspace);
  EXPECT_EQ(f.txtIvaCliente->text(), "12");
}

// Unlike a quantity, the rate drops trailing zeros ("10,00" gives "10"), and a lone comma or
// letters leave it empty.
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
  // The first back arrow does nothing: the page stays 1 and the focus stays on the note.
  drive::click(f.imgIndietro[0]);
  EXPECT_EQ(f.paginaVisibile(), 1) << "page 1 has no back arrow";
  EXPECT_TRUE(haFuoco(f.txtNote));
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(f.grpPage[std::size_t(p - 1)]->objectName(), QString("grpPage0%1").arg(p));
    EXPECT_EQ(f.linea(5 * p).txtQuant->parentWidget(), f.grpPage[std::size_t(p - 1)]);
  }
}

}  // namespace
