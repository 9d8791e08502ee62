// The stock dialog and the tyre label dialog of the warehouse editor.
#include "app/Forms.h"
#include "support/AppTest.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"

namespace {

// Each test drives the warehouse editor taken from forms(), made active in the constructor before
// any of its buttons is clicked.
class DialoghiTest : public AppTest {
protected:
  DialoghiTest() : f(*forms().frmMagazzino) { drive::activate(&f); }
  // A reference, because the form belongs to forms() and outlives the test.
  TfrmMagazzino &f;
};

TEST_F(DialoghiTest, StockDialogAddsOrSubtractsAndAppliesTheTotal) {
  struct Case {
    bool add;
    const char *stock, *quantity, *total;
  };
  // The totals trace 10+5=15 and 3−5=−2 (a negative stock is accepted). Then 7+0=7, then 2,5−1=1,5
  // with the comma as decimal separator, and finally an empty stock read as 0, so 0+4=4.
  const Case cases[] = {
      {true, "10", "5", "15"}, {false, "3", "5", "-2"}, {true, "7", "0", "7"},
      {false, "2,5", "1", "1,5"},  // a fractional stock left by a document is kept
      {true, "", "4", "4"},
  };
  for (const Case &c : cases) {
    f.txtGiacenza->setText(c.stock);
    QString shownTotal, shownMode, startStock;
    // The script only runs when the dialog opens inside the click below, which is why the captured
    // strings are read after that click.
    modal.script<TfrmGiacenza>([&](TfrmGiacenza &d) {
      shownMode = d.lblAggiunta->text();
      startStock = d.txtGiacenza->text();
      d.txtAggiunta->setText(c.quantity);
      drive::click(d.btnTotale);
      shownTotal = d.txtTotale->text();
      drive::click(d.btnAggiorna);
    });
    // The editor's button chooses add or subtract; the dialog's label and arithmetic follow it.
    drive::click(c.add ? f.btnAggiungi : f.btnSottrai);
    EXPECT_EQ(shownMode, QString::fromUtf8(c.add ? "Quantità da aggiungere:" : "Quantità da sottrarre:"));
    // An empty stock is shown in the dialog as "0".
    EXPECT_EQ(startStock, *c.stock ? c.stock : "0");
    EXPECT_EQ(shownTotal, c.total) << c.stock << (c.add ? " + " : " - ") << c.quantity;
    EXPECT_EQ(f.txtGiacenza->text(), c.total);
  }
}

TEST_F(DialoghiTest, StockDialogFieldsAndCancel) {
  // "ab" is not a number: Totale warns once, and the total just echoes the stock.
  f.txtGiacenza->setText("ab");
  f.txtValore->setText("9,00");
  modal.script<TfrmGiacenza>([&](TfrmGiacenza &d) {
    drive::click(d.btnTotale);  // a stock that is not a number is named and kept
    EXPECT_EQ(d.txtGiacenza->text(), "ab");
    EXPECT_EQ(d.txtAggiunta->text(), "0");
    EXPECT_EQ(d.txtTotale->text(), "ab");
    EXPECT_EQ(messages.shown.size(), 1u);
    drive::focus(d.txtAggiunta);
    drive::paste(d.txtAggiunta, "12,7");
    EXPECT_EQ(d.txtAggiunta->text(), "0") << "digits only: a paste holding a comma is refused";
    // setText bypasses the digits-only filter. On leaving the field, 12,7 is rounded to 13.
    d.txtAggiunta->setText("12,7");  // a fractional quantity only comes from code
    drive::focus(d.txtGiacenza);
    EXPECT_EQ(d.txtAggiunta->text(), "13");
    // With 16 digits in the field and the cursor at the end, typing one more digit does not grow
    // it: the field ends as "7" alone.
    d.txtAggiunta->setText("1234567890123456");
    drive::focus(d.txtAggiunta);
    d.txtAggiunta->setCursorPosition(16);
    drive::type(d.txtAggiunta, "7");
    EXPECT_EQ(d.txtAggiunta->text(), "7");
    drive::type(d.txtAggiunta, "x");  // digits only
    EXPECT_EQ(d.txtAggiunta->text(), "7");
    // Chiudi applies nothing, so the editor keeps "ab" and its value.
    drive::click(d.btnChiudi);
  });
  drive::click(f.btnAggiungi);
  EXPECT_EQ(f.txtGiacenza->text(), "ab");
  EXPECT_EQ(f.txtValore->text(), "9,00");  // the value is not recomputed by the dialog
}

// A stock or quantity that is not a number stops "Calcola totale" and "Applica e chiudi"
// with a warning naming its field: the typed quantity stays, and nothing reaches the editor.
TEST_F(DialoghiTest, StockDialogNamesAValueThatIsNotANumberAndWritesNothing) {
  // The stock cases are text and an exponent that overflows; the quantity case has a dangling
  // exponent. Each warning names the field that failed.
  const struct {
    const char *stock, *quantity, *field;
  } cases[] = {
      {"abc", "5", "Giacenza attuale"},
      {"1E999", "5", "Giacenza attuale"},
      {"10", "1,5E", "Quantità da aggiungere"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stock);
    messages.shown.clear();
    f.txtGiacenza->setText(c.stock);
    QString quantityAfter, totalAfter;
    bool openAfterApply = false;
    modal.script<TfrmGiacenza>([&](TfrmGiacenza &d) {
      // Focus starts in the stock field. Leaving it on the later clicks must not rewrite a bad
      // stock as 0, which totalAfter == c.stock checks.
      drive::focus(d.txtGiacenza);  // where the dialog opens: leaving it must not turn the stock into 0
      d.txtAggiunta->setText(c.quantity);
      drive::click(d.btnTotale);
      // Applying with a bad value warns again and leaves the dialog open.
      drive::click(d.btnAggiorna);
      quantityAfter = d.txtAggiunta->text();
      totalAfter = d.txtTotale->text();
      openAfterApply = d.isVisible();
      drive::click(d.btnChiudi);
    });
    drive::click(f.btnAggiungi);
    const QString warning = QString::fromUtf8("Attenzione: il valore del campo \"%1\" non è un numero valido.\r\n\r\n"
                                              "Correggerlo prima di calcolare la nuova giacenza.")
                                .arg(QString::fromUtf8(c.field));
    // Two identical warnings, one from Calcola totale and one from Applica e chiudi.
    EXPECT_EQ(shownTexts(), (std::vector<QString>{warning, warning}));
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(quantityAfter, c.quantity);
    EXPECT_EQ(totalAfter, c.stock);
    EXPECT_TRUE(openAfterApply);
    EXPECT_EQ(f.txtGiacenza->text(), c.stock);
  }
}

// The dialog trims on load (" Pirelli " shows as "Pirelli") and on apply (" 2 " is written as
// "2").
TEST_F(DialoghiTest, TyreDialogWritesAllSixValuesBackOnlyWhenApplied) {
  f.txtMarca->setText(" Pirelli ");
  f.txtModello->setText("Cinturato");
  f.memConsumo->setText("B");
  f.memRumore->setText("71");
  modal.script<TfrmDatiPneumatici>([&](TfrmDatiPneumatici &d) {
    EXPECT_EQ(d.txtMarca->text(), "Pirelli");
    EXPECT_EQ(d.txtConsumo->text(), "B");
    EXPECT_EQ(d.txtAderenza->text(), "");
    EXPECT_EQ(d.txtRumore->text(), "71");
    d.txtAderenza->setText("H");  // any text, not only the list's
    d.txtOnde->setText(" 2 ");
    d.txtRumore->setText("");
    // Annulla discards everything: memAderenza stays empty and memRumore keeps 71.
    drive::click(d.btnAnnulla);
  });
  drive::click(f.btnPneumatici);
  EXPECT_EQ(f.memAderenza->text(), "");
  EXPECT_EQ(f.memRumore->text(), "71");

  modal.script<TfrmDatiPneumatici>([&](TfrmDatiPneumatici &d) {
    d.txtAderenza->setText("H");
    d.txtOnde->setText(" 2 ");
    d.txtRumore->setText("");
    // Applying writes all six values back, including an empty noise value that replaces 71.
    drive::click(d.btnApplica);
  });
  drive::click(f.btnPneumatici);
  // Brand was set as " Pirelli " and reads trimmed after apply, so untouched fields are written
  // back too.
  EXPECT_EQ(f.txtMarca->text(), "Pirelli");
  EXPECT_EQ(f.txtModello->text(), "Cinturato");
  EXPECT_EQ(f.memConsumo->text(), "B");
  EXPECT_EQ(f.memAderenza->text(), "H");
  EXPECT_EQ(f.memRumore->text(), "");
  EXPECT_EQ(f.memOnde->text(), "2");
}

}  // namespace
