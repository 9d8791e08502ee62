// The work-sheet record as the editor stores it, byte by byte at the offsets the other
// readers of the yearly archives rely on, and the way it comes back into the editor.
#include "LavoroFixtures.h"
#include "common/CodePage.h"
#include "common/NumberFit.h"

namespace {

// A stored text field at its offset: length byte, Windows-1252 bytes, zeros.
void Metti(QByteArray &record, int offset, int capacity, const QString &text) {
  const QByteArray value = ToCp1252(text).left(capacity);
  record[offset] = char(value.size());
  record.replace(offset + 1, value.size(), value);
}

TEST_F(LavoroTest, SavedSheetHasTheGoldenBytes) {
  const QString cliente60 = QString("Cliente").leftJustified(59, 'x') + "Z";
  f.txtNumScheda->setText("12");
  f.txtData->setText("05/03/2020");
  f.txtMarca->setText("Fiat Panda");
  f.txtColore->setText("ZFA1234");
  f.txtTarga->setText("AB123CD");
  f.txtCliente->setText(cliente60);
  f.txtCodFisc->setText("RSSMRA80A01H501U");
  f.txtStato->setText("Riparato");
  f.txtTotFattura->setText("120,50");
  f.txtOraRiconsegna->setText("17:30");
  f.chkGaranzia->setChecked(true);
  const struct {
    int riga;
    const char *quant, *codice, *descrizione, *prezzo, *sconto;
    bool esente;
  } righe[] = {{1, "1,00", "F-01", "Filtro olio", "12,5", "10,00", false},
               {7, "2,50", "C-07", "Cinghia °", "33,3333", "0,00", true},
               {20, "3,00", "L-20", "Liquido freni", "7,00", "5,00", false}};
  for (const auto &r : righe) {
    f.txtQuant[r.riga - 1]->setText(r.quant);
    f.txtCodice[r.riga - 1]->setText(r.codice);
    f.txtDescrizione[r.riga - 1]->setText(QString::fromUtf8(r.descrizione));
    f.txtPrezzo[r.riga - 1]->setText(r.prezzo);
    f.txtPercSconto[r.riga - 1]->setText(r.sconto);
    f.chkEs[r.riga - 1]->setChecked(r.esente);
  }
  f.lblFile01->setText("foto.jpg");
  f.lblDesc03->setText("Perizia");
  drive::click(f.cmdSalva);
  ASSERT_EQ(shownTexts(), std::vector<QString>{QString::fromUtf8("La scheda corrente è stata inserita in archivio.")});

  QByteArray expected(6230, '\0');
  Metti(expected, 0, 30, "12");
  Metti(expected, 31, 20, "05/03/2020");
  Metti(expected, 154, 50, "Fiat Panda");
  Metti(expected, 205, 50, "ZFA1234");
  Metti(expected, 338, 30, "AB123CD");
  Metti(expected, 603, 50, cliente60.left(50));
  Metti(expected, 654, 16, "RSSMRA80A01H501U");
  Metti(expected, 2227, 50, "Riparato");
  Metti(expected, 2580, 10, "120,50");
  Metti(expected, 2612, 5, "17:30");
  Metti(expected, 2618, 2, QString::fromUtf8("Sì"));
  Metti(expected, 2621, 2, "No");
  for (const auto &r : righe) {
    const int n = r.riga - 1;
    Metti(expected, 2624 + 7 * n, 6, r.quant);
    Metti(expected, 2764 + 21 * n, 20, r.codice);
    Metti(expected, 3184 + 56 * n, 55, QString::fromUtf8(r.descrizione));
    Metti(expected, 4304 + 11 * n, 10, r.prezzo);
    Metti(expected, 4524 + 7 * n, 6, r.sconto);
  }
  for (int n = 0; n < 20; ++n) Metti(expected, 4664 + 3 * n, 2, n == 6 ? QString::fromUtf8("Sì") : "No");
  Metti(expected, 4724, 250, "foto.jpg");
  Metti(expected, 5979, 250, "Perizia");
  const QByteArray stored = FileBytes(archivio());
  ASSERT_EQ(stored.size(), 6230);
  EXPECT_EQ(stored.mid(2757, 5), QByteArray("\x04" "3,00", 5));   // Quant20
  EXPECT_EQ(stored.mid(4248, 14), QByteArray("\x0D" "Liquido freni", 14));  // Descrizione20
  EXPECT_EQ(stored.mid(4682, 3), QByteArray("\x02\x53\xEC", 3));  // Es07
  EXPECT_EQ(stored.mid(5979, 8), QByteArray("\x07" "Perizia", 8));  // Desc03
  EXPECT_EQ(stored, expected);
}

TEST_F(LavoroTest, SaveAndReloadShowEveryControlAsItWas) {
  compilaObbligatori();
  const QString cliente60 = QString(60, 'k');
  f.txtCliente->setText(cliente60);
  int i = 0;
  for (Edit *edit : f.findChildren<Edit *>()) {
    const QString name = edit->objectName();
    if (name.isEmpty() || name == "txtCliente" || name == "txtData") continue;
    edit->setText(QString("v%1").arg(++i));
  }
  f.chkRiconsegnato->setChecked(true);
  f.chkEs[12]->setChecked(true);
  f.lblFile02->setText("a.pdf");
  f.lblDesc02->setText("Fattura fornitore");
  drive::click(f.cmdSalva);
  const auto saved = Controls(&f);

  f.AzzeraScheda();
  EXPECT_EQ(f.txtMarca->text(), "");
  drive::click(f.cmdPrimo);
  auto reloaded = Controls(&f);
  EXPECT_EQ(reloaded["txtCliente"], cliente60.left(50));
  reloaded["txtCliente"] = cliente60;
  EXPECT_EQ(reloaded, saved);
}

// "Sì" ticks, "No" clears, and any other stored text shows the box clear.
TEST_F(LavoroTest, OnlySiTicksAStoredBox) {
  TSchedaLavoro spuntata, minuscolo, vuoto;
  spuntata.ScriviCampo(L::Garanzia, QString::fromUtf8("Sì"));
  minuscolo.ScriviCampo(L::Garanzia, QString::fromUtf8("si"));
  Accoda(archivio().toUtf8().constData(), std::vector<TSchedaLavoro>{spuntata, minuscolo, spuntata, vuoto});
  drive::click(f.cmdPrimo);
  EXPECT_TRUE(f.chkGaranzia->isChecked());
  drive::click(f.cmdAvanti);
  EXPECT_FALSE(f.chkGaranzia->isChecked());
  drive::click(f.cmdAvanti);
  drive::click(f.cmdAvanti);
  EXPECT_FALSE(f.chkGaranzia->isChecked());

  // The next save stores the clear box as "No".
  compilaObbligatori();
  drive::click(f.cmdSalva);
  EXPECT_EQ(LeggiScheda<TSchedaLavoro>(archivio(), 4).LeggiCampo(L::Garanzia), "No");
}

}  // namespace

namespace {

// A number is never cut: one that does not fit its field even without its trailing
// decimal zeros stops the save, named, with its line panel shown and the focus on it;
// nothing is written. Without those zeros it fits, and is stored so.
TEST_F(LavoroTest, NumberTooLongForItsFieldStopsTheSave) {
  compilaObbligatori();
  f.txtPrezzo[6]->setText("1234567890,12");  // 13 characters in a field of 10
  f.txtQuant[2]->setText("1234567,00");       // "1234567": still 7 in 6, further down the record
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{MessaggioNumeroTroppoLungo("Quantità riga 3")});
  EXPECT_TRUE(f.panDettagli->isVisible());
  EXPECT_EQ(focused(), f.txtQuant[2]);
  EXPECT_FALSE(QFileInfo::exists(archivio()));

  f.txtQuant[2]->setText("123456,00");  // 9 in 6, but "123456" fits
  messages.shown.clear();
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{MessaggioNumeroTroppoLungo("Prezzo unitario riga 7")});
  EXPECT_EQ(focused(), f.txtPrezzo[6]);

  f.txtPrezzo[6]->setText("12,5");
  f.txtTotFattura->setText("12345678901");
  drive::click(f.btnChiudi);
  messages.shown.clear();
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{MessaggioNumeroTroppoLungo("Importo totale:")});
  EXPECT_FALSE(f.panDettagli->isVisible());
  EXPECT_FALSE(QFileInfo::exists(archivio()));

  f.txtTotFattura->setText("1234567890,00");
  messages.shown.clear();
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{QString::fromUtf8("La scheda corrente è stata inserita in archivio.")});
  const TSchedaLavoro stored = LeggiScheda<TSchedaLavoro>(archivio(), 1);
  EXPECT_EQ(stored.LeggiCampo(L::Quant03), "123456");
  EXPECT_EQ(stored.LeggiCampo(L::Prezzo07), "12,50");
  EXPECT_EQ(stored.LeggiCampo(L::TotFattura), "1234567890");
}

// A whole quantity typed shows two decimals when left ("1000,00", seven characters in
// a field of six), is saved as its value and comes back as it was stored.
TEST_F(LavoroTest, WholeQuantitiesAreSavedAndReadBack) {
  const struct {
    const char *typed, *shown, *stored;
  } cases[] = {{"1000", "1000,00", "1000"}, {"2500", "2500,00", "2500"}, {"999999", "999999,00", "999999"},
               {"12,5", "12,50", "12,50"}};
  int saved = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    f.AzzeraScheda();
    compilaObbligatori();
    drive::click(f.btnDettagli);
    f.txtQuant[0]->setText(QString());
    drive::focus(f.txtQuant[0]);
    drive::type(f.txtQuant[0], c.typed);
    drive::press(f.txtQuant[0], Qt::Key_Tab);
    EXPECT_EQ(f.txtQuant[0]->text(), c.shown);
    messages.shown.clear();
    drive::click(f.cmdSalva);
    EXPECT_EQ(shownTexts(),
              std::vector<QString>{QString::fromUtf8("La scheda corrente è stata inserita in archivio.")});
    ++saved;
    EXPECT_EQ(LeggiScheda<TSchedaLavoro>(archivio(), saved).LeggiCampo(L::Quant01), c.stored);
    f.AzzeraScheda();
    drive::click(f.cmdUltimo);
    EXPECT_EQ(f.txtQuant[0]->text(), c.stored);
  }
}

}  // namespace
