// Typing an invoice: the section tabs and line pages, the amounts filtered while typed
// and rounded when left, stale line results, the VAT rate or exemption nature of a
// line, the free-text filters, the header highlight and the summary's collectibility.
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

#include "common/NumberFit.h"
#include "einvoice/FattureXMLFixture.h"
#include "registries/RegistryFixtures.h"
#include "ui/SfondoCampo.h"

namespace {

using Getter = std::function<Edit *(TfrmFattureXML &)>;

// Fixture for typing on the invoice form: its helpers plant computed line results, test whether an
// action emptied them, enter a field as a person would, and read colours off the drawn widget.
class FattureXMLEntryTest : public FattureXMLFixture {
protected:
  // Every test starts with the form activated through drive, so focus changes and key presses
  // reach it as they would from a person.
  FattureXMLEntryTest() { drive::activate(&f); }

  // The line's results as the computation leaves them, and the invoice total.
  void calcolata(int n) {
    // Any non-empty values serve here: the tests only look at whether an action later empties
    // them, and a second line planted the same way shows that a neighbouring line was left alone.
    f.linea(n).txtImponibile->setText("10,00");
    f.linea(n).txtPrezzoTot->setText("12,20");
    f.lblTotFattura->setText("12,20");
  }
  // True only when both line results are empty and the invoice total reads "---"; a partial
  // clearing, such as focusing the rate list, which empties just the line total, gives false.
  bool stale(int n) const {
    return f.linea(n).txtImponibile->text().isEmpty() && f.linea(n).txtPrezzoTot->text().isEmpty() &&
           f.lblTotFattura->text() == "---";
  }
  // What a field shows once a person typed (or pasted) the text and left it with Tab.
  QString lasciato(Edit *field, const QString &text, bool pasted) {
    // Starting empty makes the result depend only on this entry; typing into leftover text would
    // mix the two.
    field->setText(QString());
    // The field takes the focus first so that the later Tab is a real exit, which is when the
    // formatting runs.
    drive::focus(field);
    if (pasted)
      drive::paste(field, text);
    else
      drive::type(field, text);
    // Tab leaves the field, and the returned text is what the exit left, for instance "2,5"
    // becomes "2,50".
    drive::press(field, Qt::Key_Tab);
    return field->text();
  }
  // The colour of the field's face and of its border, as drawn on screen.
  static std::pair<QColor, QColor> colori(QWidget *field) {
    // Grabbing renders the widget as it is drawn, so the colours come from whatever style is
    // actually applied, not from a property that may not be painted.
    const QImage image = field->grab().toImage();
    // Pixel (3,3) lies inside the face, past the frame; x = 0 at half height sits on the left
    // border line.
    return {image.pixelColor(3, 3), image.pixelColor(0, image.height() / 2)};
  }
};

// --- sections and pages ----------------------------------------------------------------

TEST_F(FattureXMLEntryTest, EachTabShowsItsSectionPreparesItAndTakesTheFocus) {
  // Each case gives the section by its 1-based number, the widget that must own the focus
  // afterwards and whether the icon timer must still run.
  struct Case {
    int section;
    std::function<QWidget *(TfrmFattureXML &)> focus;
    bool blinking;
  };
  const Case cases[] = {
      {4, [](TfrmFattureXML &x) { return x.btnRiepilogo; }, true},
      {1, [](TfrmFattureXML &x) { return x.txtDenominazioneDitta; }, false},
      {2, [](TfrmFattureXML &x) { return x.txtDenominazioneCliente; }, false},
      {3, [](TfrmFattureXML &x) { return x.linea(1).txtQuant; }, false},
      {5, [](TfrmFattureXML &x) { return x.btnControlloDati; }, false},
      {6, [](TfrmFattureXML &x) { return x.txtCausale; }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.section);
    // Restarting the timer before each click proves that every other section stops it, not merely
    // that it was never started.
    f.Timer1->start();  // as the summary leaves it
    // The tab buttons are indexed from zero, so section 4 is index 3.
    drive::click(f.btnSezioneBlu[std::size_t(c.section - 1)]);
    EXPECT_TRUE(sezioneMostrata(c.section));
    EXPECT_EQ(focused(), c.focus(f));
    EXPECT_EQ(f.Timer1->isActive(), c.blinking);
  }
}

TEST_F(FattureXMLEntryTest, TheGoodsSectionRefillsTheRateListsAndStartsAtPageOne) {
  // Leaving the goods section on page three makes re-entering it responsible for going back to
  // page one.
  drive::click(f.btnSezioneBlu[2]);
  drive::click(f.btnAvanti);
  drive::click(f.btnAvanti);
  f.linea(4).txtPercIva->setText("4,00");  // a rate outside the three
  drive::click(f.btnSezioneBlu[0]);
  // The second rate is set with spaces around a value the lists already hold; the expected
  // two-entry list shows it is trimmed and kept once.
  f.memIva02->setText(" 22,00 ");
  drive::click(f.btnSezioneBlu[2]);
  EXPECT_EQ(f.lblScorri->text(), "-----  Linee da 1 a 10  -----");
  EXPECT_FALSE(f.panLinee[0]->isHidden());
  EXPECT_TRUE(f.panLinee[2]->isHidden());
  for (int n : {1, 4, 50}) {
    ComboEdit *rate = f.linea(n).txtPercIva;
    ASSERT_EQ(rate->count(), 2);  // 22,00 once
    EXPECT_EQ(rate->itemText(0), "22,00");
    EXPECT_EQ(rate->itemText(1), "5,00");
    // After the refill no entry is selected (index -1), while the text keeps whatever the line
    // had.
    EXPECT_EQ(rate->itemIndex(), -1);
  }
  EXPECT_EQ(f.linea(4).txtPercIva->text(), "4,00");
}

TEST_F(FattureXMLEntryTest, TheSummaryIsDiscardedOnEntryAndTheIconBlinksUntilLeft) {
  // Computed summary fields and one field the user types are filled, so entering the summary can
  // be shown to clear only the computed ones.
  f.repIva[0]->setText("22,00");
  // Row 20 lies well into the nature table, so clearing must cover the whole table rather than its
  // first rows.
  f.repImponibileNatura[20]->setText("5,00");
  f.txtTotDocumento->setText("27,00");
  f.RepRifeAliquota[0]->setText("Art. 1");
  drive::click(f.btnSezioneBlu[3]);
  EXPECT_EQ(f.repIva[0]->text(), "");
  EXPECT_EQ(f.repImponibileNatura[20]->text(), "");
  // The document and tax totals show "---" rather than empty, the same marker that stale() expects
  // for the invoice total.
  EXPECT_EQ(f.txtTotDocumento->text(), "---");
  EXPECT_EQ(f.txtTotImposta->text(), "---");
  EXPECT_EQ(f.RepRifeAliquota[0]->text(), "Art. 1");  // the user's own fields stay
  EXPECT_TRUE(f.Timer1->isActive());
  // The icon blinks at a 500 ms tick.
  EXPECT_EQ(f.Timer1->interval(), 500);
  const bool shown = f.icoControlloDati->isVisible();
  // Calling the tick handler directly flips the icon's visibility once, without waiting on the
  // event loop.
  f.Timer1Timer();
  EXPECT_NE(f.icoControlloDati->isVisible(), shown);
  // Moving to any other section stops the blinking.
  drive::click(f.btnSezioneBlu[0]);
  EXPECT_FALSE(f.Timer1->isActive());
}

TEST_F(FattureXMLEntryTest, TheXmlSectionTakesTheIssuerTaxCodeAndTheLastFiveDigitsOfTheNumber) {
  struct Case {
    const char *number, *progressivo;
  };
  // More than five characters keep the last five ("123456" gives "23456"); spaces are trimmed
  // first (" 12 " gives "12"); leading zeros stay because the number is handled as text.
  const Case cases[] = {{"123456", "23456"}, {" 12 ", "12"}, {"00012", "00012"}};
  // The issuer tax code is set padded; entering the XML section copies it trimmed over whatever
  // was typed in the transmitter field.
  f.txtCodFiscDitta->setText("  RSSMRA80A01H501U ");
  for (const Case &c : cases) {
    f.txtNumero->setText(QString::fromLatin1(c.number));
    f.txtCodFiscTra->setText("typed");
    f.btnCreaXML->setEnabled(true);  // as a passed data check leaves it
    // Leaving and re-entering reruns the section's preparation for each case, and that preparation
    // also turns the create button off, so a data check has to pass again.
    drive::click(f.btnSezioneBlu[0]);
    drive::click(f.btnSezioneBlu[4]);
    EXPECT_EQ(f.txtProgressivo->text(), QString::fromLatin1(c.progressivo));
    EXPECT_EQ(f.txtCodFiscTra->text(), "RSSMRA80A01H501U");
    EXPECT_FALSE(f.btnCreaXML->isEnabled());
  }
  // The portal button opens the address through the shell stub, and success shows no message.
  drive::click(f.btnVisualizzaXML);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].host(), "ivaservizi.agenziaentrate.gov.it");
  EXPECT_TRUE(messages.shown.empty());
  shell.fails = true;  // no browser: the portal's button says so
  drive::click(f.btnVisualizzaXML);
  // A failed open is reported once, with the shell's not-opened text.
  EXPECT_EQ(shownTexts(), std::vector<QString>{kShellNonAperto});
}

TEST_F(FattureXMLEntryTest, PagesMoveTenLinesAtATimeAndFocusTheirFirstQuantity) {
  struct Case {
    // A pointer to member lets one table drive both paging buttons.
    Button *TfrmFattureXML::*button;
    int page;
    bool back, forward;
  };
  // Four steps forward reach page 5, where Avanti turns off; four steps back return to page 1,
  // where Indietro turns off: five pages of ten lines each.
  const Case cases[] = {
      {&TfrmFattureXML::btnAvanti, 2, true, true},    {&TfrmFattureXML::btnAvanti, 3, true, true},
      {&TfrmFattureXML::btnAvanti, 4, true, true},    {&TfrmFattureXML::btnAvanti, 5, true, false},
      {&TfrmFattureXML::btnIndietro, 4, true, true},  {&TfrmFattureXML::btnIndietro, 3, true, true},
      {&TfrmFattureXML::btnIndietro, 2, true, true},  {&TfrmFattureXML::btnIndietro, 1, false, true},
  };
  drive::click(f.btnSezioneBlu[2]);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.page);
    drive::click(f.*c.button);
    const int first = (c.page - 1) * 10 + 1;
    EXPECT_EQ(f.lblScorri->text(), QStringLiteral("-----  Linee da %1 a %2  -----").arg(first).arg(first + 9));
    // Exactly one page panel is visible at a time, the one for the current page.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(f.panLinee[std::size_t(p - 1)]->isHidden(), p != c.page);
    EXPECT_EQ(f.btnIndietro->isEnabled(), c.back);
    EXPECT_EQ(f.btnAvanti->isEnabled(), c.forward);
    EXPECT_EQ(focused(), f.linea(first).txtQuant);
  }
  // With no page shown neither button changes anything.
  for (QWidget *page : f.panLinee) page->hide();
  // The handlers are called directly, bypassing the buttons' enabled state; with no panel showing,
  // neither of them may show one.
  f.btnAvantiClick();
  f.btnIndietroClick();
  for (QWidget *page : f.panLinee) EXPECT_TRUE(page->isHidden());
}

TEST_F(FattureXMLEntryTest, ALineFieldIsLeftBeforeAButtonOrATabActs) {
  drive::click(f.btnSezioneBlu[2]);
  drive::focus(f.linea(3).txtQuant);
  drive::type(f.linea(3).txtQuant, "2,5");
  // The typed "2,5" is still unformatted when the button is clicked; the expected "2,50" shows
  // that the field's exit ran even though the click came straight from the field.
  drive::click(f.btnAvanti);  // the field's exit runs before the page changes
  EXPECT_EQ(f.linea(3).txtQuant->text(), "2,50");

  drive::click(f.btnIndietro);
  drive::focus(f.linea(4).txtPrezzoUni);
  drive::type(f.linea(4).txtPrezzoUni, "7");
  drive::click(f.btnSezioneBlu[0]);  // a tab takes no focus: hiding the page completes the field
  EXPECT_EQ(f.linea(4).txtPrezzoUni->text(), "7,00");
  // The tab then focuses section 1's first field, as in the section test.
  EXPECT_EQ(focused(), f.txtDenominazioneDitta);
}

// --- amounts ---------------------------------------------------------------------------

struct Uscita {
  // The text typed or pasted.
  const char *text;
  // Whether the text arrives as a single paste instead of key by key.
  bool pasted;
  // The text the field must show after Tab.
  const char *shown;
};

// Rounding works on the decimal text, half up: "2,675" and "1,005" become "2,68" and "1,01",
// whereas rounding a binary double would send both down.
TEST_F(FattureXMLEntryTest, LineAmountsAreRoundedWhenLeft) {
  struct Case {
    const char *field;
    Getter get;
    std::vector<Uscita> rows;
  };
  // Text that is not a single comma-separated number, such as "1,2,3" or ",,", becomes "0,00"; an
  // empty entry stays empty; typing drops refused keys one at a time, so "a-.7 " keeps just the 7,
  // while a paste holding any refused character is dropped whole.
  const Case cases[] = {
      {"quantity",
       [](TfrmFattureXML &x) { return x.linea(7).txtQuant; },
       {{"", false, ""},        {"7", false, "7,00"},          {"007", false, "7,00"},    {"12,", false, "12,00"},
        {",5", false, "0,50"},  {",", false, "0,00"},          {"2,5", false, "2,50"},    {"1,333", false, "1,33"},
        {"0,999", false, "1,00"}, {"0,005", false, "0,01"},    {"2,675", false, "2,68"},  {"1,005", false, "1,01"},
        {"99999999", false, "99999999,00"}, {"1,2,3", false, "0,00"}, {",,", false, "0,00"},
        {"a-.7 ", false, "7,00"},  // refused keys leave the digit alone
        // a paste holding a character that cannot be typed here is refused whole
        {"   ", true, ""},      {" 12 ", true, ""},            {"+5", true, ""},          {"1.5", true, ""},
        {"-", true, ""},        {"abc", true, ""},             {"1E3", true, ""},         {"1E999", true, ""},
        {"-2", true, ""},       {"-1,5", true, ""},            {"-0,004", true, ""},      {"2,5", true, "2,50"}}},
      {"unit price",
       [](TfrmFattureXML &x) { return x.linea(7).txtPrezzoUni; },
       {{"12", false, "12,00"},      {"1,0", false, "1,00"},        {"1,234", false, "1,234"},
        {"1,2345", false, "1,2345"}, {"1,23456", false, "1,2346"},  {"12,34567", false, "12,3457"},
        {"99,99999", false, "100,00"}, {"0,00004", false, "0,00"},  {"0,00006", false, "0,0001"},
        {"2,00005", false, "2,0001"}, {"1,00005", false, "1,0001"}, {"123456789012345", false, "123456789012345,00"},
        {"1,2,3", false, "0,00"},    {"-2", true, ""},              {"-1,5", true, ""},
        {"1E309", true, ""},         {"1E3", true, ""},             {"1,23456", true, "1,2346"}}},
      {"discount",
       [](TfrmFattureXML &x) { return x.linea(7).txtPercSconto; },
       {{"5", false, "5,00"},        {"12,500", false, "12,50"}, {"33,333", false, "33,33"}, {"0,004", false, "0,00"},
        {"0,015", false, "0,02"},    {"2,675", false, "2,68"},   {"1,005", false, "1,01"},   {"99,999", false, "100,00"},
        {"150", false, "150,00"},    {"1,,5", false, "0,00"},    {"12,5%", true, ""},        {"-5", true, ""},
        {"-0,004", true, ""},        {"7,5", true, "7,50"}}},
      {"share capital",
       [](TfrmFattureXML &x) { return x.txtCapitaleSociale; },
       {{"", false, ""},            {"1500", false, "1500,00"}, {"3,14159", false, "3,14"},  {"2,999", false, "3,00"},
        {"0,125", false, "0,13"},   {"1,005", false, "1,01"},   {"2,675", false, "2,68"},    {"5,", false, "5,00"},
        {"1,2,3", false, "0,00"},   {"   ", true, ""},
        {"1E999", true, ""}}},  // a paste holding a character the field refuses is refused whole
      {"stamp duty",
       [](TfrmFattureXML &x) { return x.txtImportoBollo; },
       {{"2", false, "2,00"}, {"1,005", false, "1,01"}, {"999999999999999", false, "999999999999999,00"}}},
      {"payment",
       [](TfrmFattureXML &x) { return x.txtImportoPagamento; },
       {{"100,10", false, "100,10"}, {"2,675", false, "2,68"}, {"12", true, "12,00"}}},
  };
  // The section each case's field lives in, in the same order: three line fields in goods, share
  // capital in section 1, stamp duty and payment in section 6.
  const int sections[] = {3, 3, 3, 1, 6, 6};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case &c = cases[i];
    f.mostraSezione(sections[i]);
    f.mostraPaginaLinee(1);
    for (const Uscita &row : c.rows)
      EXPECT_EQ(lasciato(c.get(f), QString::fromUtf8(row.text), row.pasted), QString::fromUtf8(row.shown))
          << c.field << (row.pasted ? " pasted \"" : " typed \"") << row.text << "\"";
  }
}

// The character limits: quantity 8, unit price 15, discount 8, stamp duty 15.
TEST_F(FattureXMLEntryTest, TypingAndPastingStopAtTheLimitButALongerResultStaysWholeAndIsStoredByItsValue) {
  struct Case {
    Getter get;
    int limit;
  };
  const Case cases[] = {{[](TfrmFattureXML &x) { return x.linea(1).txtQuant; }, 8},
                        {[](TfrmFattureXML &x) { return x.linea(1).txtPrezzoUni; }, 15},
                        {[](TfrmFattureXML &x) { return x.linea(1).txtPercSconto; }, 8},
                        {[](TfrmFattureXML &x) { return x.txtImportoBollo; }, 15}};
  f.mostraSezione(3);
  for (const Case &c : cases) {
    Edit *field = c.get(f);
    f.mostraSezione(field == f.txtImportoBollo ? 6 : 3);
    field->setText(QString());
    drive::focus(field);
    // Typing one key past the limit leaves exactly the limit, because the extra key is refused.
    drive::type(field, QString(c.limit + 1, '1'));
    EXPECT_EQ(field->text(), QString(c.limit, '1')) << c.limit;
    field->setText(QString());
    // A paste that would go past the limit is refused whole, leaving the field empty.
    drive::paste(field, QString(c.limit + 1, '2'));
    EXPECT_EQ(field->text(), "") << c.limit;
  }

  compila();
  f.linea(1).txtPercSconto->setText("");
  f.mostraSezione(3);
  // Eight digits fill the limit, and the exit's ",00" makes eleven characters, which stay whole
  // rather than being cut back to the limit.
  EXPECT_EQ(lasciato(f.linea(1).txtQuant, "12345678", false), "12345678,00");
  messages.shown.clear();
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{BrowseEditor::kSchedaInserita});
  EXPECT_EQ(f.linea(1).txtQuant->text(), "12345678,00");
  // The archive stores the value "12345678", not the formatted text the field shows.
  EXPECT_EQ(LeggiScheda<TFattura>(archivio(), 1).LeggiCampo(FatturaFields::CampoLinea(FatturaFields::Quant, 1)), "12345678");
}

// --- stale results -------------------------------------------------------------------------

TEST_F(FattureXMLEntryTest, AnyKeyInALineAmountMakesOnlyThatLineStale) {
  struct Case {
    const char *what;
    std::function<void(Edit *)> act;
    bool stale;
  };
  const Case cases[] = {
      {"a letter", [](Edit *e) { drive::type(e, "x"); }, true},
      {"Left", [](Edit *e) { drive::press(e, Qt::Key_Left); }, true},
      {"Ctrl+V", [](Edit *e) { drive::press(e, Qt::Key_V, Qt::ControlModifier); }, true},
      {"Shift alone", [](Edit *e) { drive::press(e, Qt::Key_Shift); }, true},
      {"a paste", [](Edit *e) { drive::paste(e, "3"); }, true},
      {"Tab", [](Edit *e) { drive::press(e, Qt::Key_Tab); }, false},
  };
  // The three amount fields of a line, each run through every case.
  const std::function<Edit *(const TfrmFattureXML::Linea &)> fields[] = {
      [](const TfrmFattureXML::Linea &l) { return l.txtQuant; },
      [](const TfrmFattureXML::Linea &l) { return l.txtPrezzoUni; },
      [](const TfrmFattureXML::Linea &l) { return l.txtPercSconto; }};
  drive::click(f.btnSezioneBlu[2]);
  for (const auto &field : fields)
    for (const Case &c : cases) {
      SCOPED_TRACE(c.what);
      Edit *edit = field(f.linea(7));
      edit->setText("1");
      calcolata(7);
      calcolata(8);
      drive::focus(edit);
      // The clipboard holds "5" so that Ctrl+V has something to insert.
      QApplication::clipboard()->setText("5");
      c.act(edit);
      EXPECT_EQ(stale(7), c.stale) << edit->objectName().toStdString();
      EXPECT_EQ(f.linea(8).txtPrezzoTot->text(), "12,20");
      EXPECT_EQ(f.linea(8).txtImponibile->text(), "10,00");
      if (QLatin1String(c.what) == QLatin1String("Ctrl+V")) {
        EXPECT_EQ(edit->text(), "51") << "Ctrl+V pastes at the caret, left at the start by Left";
      }
    }
  // A typed digit after a passed data check turns "Crea file XML" off.
  f.btnCreaXML->setEnabled(true);
  drive::focus(f.linea(7).txtQuant);
  drive::type(f.linea(7).txtQuant, "2");
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
  // A description edit changes nothing of the results.
  calcolata(7);
  drive::focus(f.linea(7).txtDescBene);
  drive::type(f.linea(7).txtDescBene, "Olio");
  EXPECT_EQ(f.linea(7).txtPrezzoTot->text(), "12,20");
  EXPECT_EQ(f.lblTotFattura->text(), "12,20");
}

// --- VAT rate or exemption nature -----------------------------------------------------------

TEST_F(FattureXMLEntryTest, ARateOrANatureNeverBoth) {
  struct Case {
    const char *what;
    const char *rate, *nature;  // before
    std::function<void(TfrmFattureXML &)> act;
    const char *rateAfter, *natureAfter;
    bool totalEmptied;
  };
  const auto pick = [](int row) {
    return [row](TfrmFattureXML &x) { drive::choose(x.linea(7).txtPercIva, row); };
  };
  const auto key = [](Qt::Key k) {
    return [k](TfrmFattureXML &x) { drive::press(x.linea(7).txtPercIva, k); };
  };
  // A pick, even of the rate already shown, clears the nature and the line total; Backspace or
  // Delete clear a rate and the total, but change nothing on an empty or exempt line; digits and
  // arrows leave everything as it was.
  const Case cases[] = {
      {"pick on an open line", "", "", pick(1), "10,00", "", true},
      {"pick on an exempt line", "", "N4", pick(0), "22,00", "", true},
      {"the shown rate picked again", "10,00", "", pick(1), "10,00", "", true},
      {"a rate outside the list replaced", "4,00", "", pick(2), "5,00", "", true},
      {"Backspace on a rate", "10,00", "", key(Qt::Key_Backspace), "", "", true},
      {"Delete on a rate", "10,00", "", key(Qt::Key_Delete), "", "", true},
      {"Backspace on an empty list", "", "", key(Qt::Key_Backspace), "", "", false},
      {"Backspace on an exempt line", "", "N4", key(Qt::Key_Backspace), "", "N4", false},
      {"a digit", "10,00", "", [](TfrmFattureXML &x) { drive::type(x.linea(7).txtPercIva, "2"); }, "10,00", "", false},
      {"Up", "10,00", "", key(Qt::Key_Up), "10,00", "", false},
      {"Down", "10,00", "", key(Qt::Key_Down), "10,00", "", false},
      {"Left", "10,00", "", key(Qt::Key_Left), "10,00", "", false},
  };
  drive::click(f.btnSezioneBlu[2]);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    f.linea(7).txtPercIva->setText(QString::fromUtf8(c.rate));
    f.linea(7).txtEsenz->setText(QString::fromUtf8(c.nature));
    drive::focus(f.linea(7).txtPercIva);
    // Taking the focus already ran the rule; what the key or pick does comes on top.
    calcolata(7);
    c.act(f);
    EXPECT_EQ(f.linea(7).txtPercIva->text(), QString::fromUtf8(c.rateAfter));
    EXPECT_EQ(f.linea(7).txtEsenz->text(), QString::fromUtf8(c.natureAfter));
    EXPECT_EQ(f.linea(7).txtPrezzoTot->text().isEmpty(), c.totalEmptied);
    EXPECT_EQ(f.lblTotFattura->text() == "---", c.totalEmptied);
    EXPECT_EQ(f.linea(7).txtImponibile->text(), "10,00") << "the taxable amount does not depend on the rate";
  }
}

TEST_F(FattureXMLEntryTest, FocusingARateListEmptiesOnlyTheLineTotal) {
  drive::click(f.btnSezioneBlu[2]);
  f.linea(3).txtPercIva->setText("22,00");
  calcolata(3);
  calcolata(4);
  drive::focus(f.linea(3).txtPercIva);
  EXPECT_EQ(f.linea(3).txtPrezzoTot->text(), "");
  EXPECT_EQ(f.linea(3).txtImponibile->text(), "10,00");
  EXPECT_EQ(f.lblTotFattura->text(), "---");
  EXPECT_EQ(f.linea(3).txtPercIva->text(), "22,00");
  // The rate text stays while no entry is selected.
  EXPECT_EQ(f.linea(3).txtPercIva->itemIndex(), -1);
  EXPECT_EQ(f.linea(4).txtPrezzoTot->text(), "12,20");
}

TEST_F(FattureXMLEntryTest, RatesWrittenByCodeRunTheRuleOnlyWhenTheyChange) {
  // As every loader writes them: rate, nature, line total, invoice total.
  const TfrmFattureXML::Linea &l = f.linea(9);
  l.txtPercIva->setText("22,00");
  l.txtEsenz->setText("N3.1");
  l.txtPrezzoTot->setText("12,20");
  f.lblTotFattura->setText("12,20");
  EXPECT_EQ(l.txtPercIva->text(), "22,00");
  EXPECT_EQ(l.txtEsenz->text(), "N3.1");
  EXPECT_EQ(l.txtPrezzoTot->text(), "12,20");
  l.txtPercIva->setText("22,00");  // the same rate: nothing runs
  EXPECT_EQ(l.txtEsenz->text(), "N3.1");
  EXPECT_EQ(f.lblTotFattura->text(), "12,20");
  // A different rate runs the rule: the nature, the line total and the invoice total are all
  // cleared.
  l.txtPercIva->setText("10,00");
  EXPECT_EQ(l.txtEsenz->text(), "");
  EXPECT_EQ(l.txtPrezzoTot->text(), "");
  EXPECT_EQ(f.lblTotFattura->text(), "---");
}

TEST_F(FattureXMLEntryTest, AnyKeyButTheEditingOnesOpensTheNaturePickerOfItsLine) {
  struct Case {
    const char *what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opens;
  };
  const Case cases[] = {
      {"A", Qt::Key_A, Qt::NoModifier, true},       {"space", Qt::Key_Space, Qt::NoModifier, true},
      {"F2", Qt::Key_F2, Qt::NoModifier, true},     {"Enter", Qt::Key_Return, Qt::NoModifier, true},
      {"Left", Qt::Key_Left, Qt::NoModifier, false}, {"Right", Qt::Key_Right, Qt::NoModifier, false},
      {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, false},
  };
  // The spy records each picker the form asks to open; the first argument is the name of its table
  // row.
  QSignalSpy opened(&f, &TfrmFattureXML::aperturaDialogo);
  drive::click(f.btnSezioneBlu[2]);
  const TfrmFattureXML::Linea &l = f.linea(7);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    opened.clear();
    l.txtEsenz->setText("N4");
    drive::focus(l.txtEsenz);
    drive::press(l.txtEsenz, c.key, c.modifiers);
    ASSERT_EQ(opened.size(), c.opens ? 1 : 0);
    if (c.opens) {
      EXPECT_EQ(opened[0][0].toString(), "esenz07");
    }
    // Keys open the picker but never change the nature text themselves.
    EXPECT_EQ(l.txtEsenz->text(), "N4");
  }
  // Tab moves on without opening it; Delete empties the nature and nothing else.
  opened.clear();
  drive::focus(l.txtEsenz);
  drive::press(l.txtEsenz, Qt::Key_Tab);
  EXPECT_EQ(opened.size(), 0);
  // Tab moves from the nature to the line total.
  EXPECT_EQ(focused(), l.txtPrezzoTot);
  // With no rate on the line, Delete on the nature empties it alone: unlike a rate change, the
  // results stay.
  l.txtPercIva->setText("");
  calcolata(7);
  drive::focus(l.txtEsenz);
  drive::press(l.txtEsenz, Qt::Key_Delete);
  EXPECT_EQ(l.txtEsenz->text(), "");
  EXPECT_EQ(l.txtPrezzoTot->text(), "12,20");
  EXPECT_EQ(f.lblTotFattura->text(), "12,20");
  EXPECT_EQ(opened.size(), 0);
  // The numbering button has its row in the same table.
  drive::click(f.cmdNumerazione);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0][0].toString(), "fatture");
}

// --- free text and the summary's own fields ---------------------------------------------------

TEST_F(FattureXMLEntryTest, DescriptionsAndReferencesRefuseTheForbiddenCharacters) {
  struct Case {
    Getter get;
    int section, limit;
  };
  const Case cases[] = {{[](TfrmFattureXML &x) { return x.linea(7).txtDescBene; }, 3, 250},
                        {[](TfrmFattureXML &x) { return x.RepRifeNatura[3]; }, 4, 100},  // RepRife0N31
                        {[](TfrmFattureXML &x) { return x.RepRifeAliquota[1]; }, 4, 100}};
  // Each refused character is typed first and must leave no trace; the accepted set, typed
  // afterwards, must appear exactly.
  const QString refused = QString::fromUtf8("&/<>°£\u0080èÈ");
  const QString accepted = QString::fromUtf8("ÃÕÅßÿ€$'§e(");
  for (const Case &c : cases) {
    Edit *field = c.get(f);
    f.mostraSezione(c.section);
    field->setText(QString());
    drive::focus(field);
    drive::type(field, refused);
    drive::type(field, accepted);
    EXPECT_EQ(field->text(), accepted) << field->objectName().toStdString();
    // Once the field holds its limit (250 or 100), one more typed key is refused.
    field->setText(QString(c.limit, 'x'));
    drive::type(field, "y");
    EXPECT_EQ(field->text(), QString(c.limit, 'x'));
  }
  EXPECT_EQ(f.RepRifeNatura[3]->objectName(), "RepRife0N31");
}

TEST_F(FattureXMLEntryTest, ACollectibilityIsOnlyPickedAndEmptied) {
  drive::click(f.btnSezioneBlu[3]);
  ComboEdit *list = f.RepEsigibilita[1];
  // A summary total is set so the test can show that emptying the collectibility leaves it alone.
  f.txtTotImponibile->setText("10,00");
  drive::focus(list);
  // A typed letter and Down leave the list empty: it takes only picks.
  drive::type(list, "I");
  drive::press(list, Qt::Key_Down);
  EXPECT_EQ(list->text(), "");
  // Row 2 is the split-payment entry.
  drive::choose(list, 2);
  EXPECT_EQ(list->text(), "S - Scissione dei pagamenti");
  drive::focus(f.RepRifeAliquota[1]);
  // Re-entering keeps the picked text but leaves no entry selected.
  drive::focus(list);
  EXPECT_EQ(list->itemIndex(), -1);
  EXPECT_EQ(list->text(), "S - Scissione dei pagamenti");
  // Delete is the only key that empties the list.
  drive::press(list, Qt::Key_Delete);
  EXPECT_EQ(list->text(), "");
  EXPECT_EQ(f.txtTotImponibile->text(), "10,00");
}

// --- header highlight -----------------------------------------------------------------------------

TEST_F(FattureXMLEntryTest, HeaderFieldsAreAliceBlueAndYellowWhileFocused) {
  using namespace SfondoCampo;
  // A focused header field shows the active face colour inside the usual border.
  drive::focus(f.txtNumero);
  EXPECT_EQ(colori(f.txtNumero), std::make_pair(kAttivo, kBordo));
  // Tab moves from the number to the date, and the number goes back to its normal face.
  drive::press(f.txtNumero, Qt::Key_Tab);
  EXPECT_EQ(focused(), f.txtData);
  EXPECT_EQ(colori(f.txtNumero), std::make_pair(kNormale, kBordo));
  EXPECT_EQ(colori(f.txtData), std::make_pair(kAttivo, kBordo));  // read-only pickers too
  // The read-only pickers also take the active colour when focused.
  for (Edit *picker : {f.txtTipoDocumento, f.txtDivisa, f.txtRegimeFiscaleDitta}) {
    drive::focus(picker);
    EXPECT_EQ(colori(picker).first, kAttivo) << picker->objectName().toStdString();
  }
  // A thousand entries and exits leave the field as after the first, with nothing piled up.
  f.mostraSezione(6);
  // The child count is taken so that repeated focus changes can be shown to add no child objects.
  const int children = int(f.txtCausale->children().size());
  EXPECT_EQ(colori(f.txtCausale), std::make_pair(kNormale, kBordo));  // from its first show
  // A thousand entries and exits, alternating between two fields of the same section.
  for (int i = 0; i < 1000; ++i) {
    drive::focus(f.txtCausale);
    drive::focus(f.txtIBAN);
  }
  EXPECT_EQ(colori(f.txtCausale), std::make_pair(kNormale, kBordo));
  EXPECT_EQ(int(f.txtCausale->children().size()), children);
}

TEST_F(FattureXMLEntryTest, LineSummaryAndTransmissionFieldsKeepThePlatformLook) {
  const std::function<QWidget *(TfrmFattureXML &)> fields[] = {
      [](TfrmFattureXML &x) { return x.linea(1).txtQuant; },   [](TfrmFattureXML &x) { return x.linea(1).txtDescBene; },
      [](TfrmFattureXML &x) { return x.linea(1).txtImponibile; }, [](TfrmFattureXML &x) { return x.RepRifeAliquota[0]; },
      [](TfrmFattureXML &x) { return x.txtCodFiscTra; },       [](TfrmFattureXML &x) { return x.txtProgressivo; }};
  // The section each field lives in, matching the order of the fields above.
  const int sections[] = {3, 3, 3, 4, 5, 5};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    QWidget *field = fields[i](f);
    f.mostraSezione(sections[i]);
    // The face colour before focusing must equal the one after, and must not be the header's
    // normal colour either.
    const QColor before = colori(field).first;
    drive::focus(field);
    EXPECT_EQ(colori(field).first, before) << field->objectName().toStdString();
    EXPECT_NE(before, SfondoCampo::kNormale);
  }
}

}  // namespace
