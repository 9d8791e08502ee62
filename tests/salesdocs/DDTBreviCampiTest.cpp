// The 30-line transport document editor's entry: the Enter rings with their focus
// rectangles, the keys and exit fix-ups of the header and line fields, what makes the
// amounts stale and the article picker of a line.
#include "common/ArticoloRecord.h"
#include "dialogs/TfrmCalendario.h"
#include "registries/TrovaListeFixtures.h"
#include "salesdocs/DDTBreviFixture.h"
#include "salesdocs/TfrmImportaMagazzino_PB.h"

namespace {

class DDTBreviCampiTest : public DDTBreviTest {
protected:
  DDTBreviCampiTest() { apri(); }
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

}  // namespace
