// The warehouse editor: exit fix-ups of its numeric fields, the save with its defaults
// and computations, the price buttons, the rate list and the web search.
#include <QFile>

#include "app/Forms.h"
#include "common/ArticoloRecord.h"
#include "common/CommonFixtures.h"
#include "common/IniFile.h"
#include "common/NumberFit.h"
#include "common/Prezzi.h"
#include "registries/RegistryFixtures.h"
#include "support/AppTest.h"
#include "warehouse/TfrmMagazzino.h"

namespace {

class MagazzinoTest : public AppTest {
protected:
  MagazzinoTest() : f(*forms().frmMagazzino) { drive::activate(&f); }

  // The text left in the field after it is given `text` and the user leaves it.
  QString lasciato(Edit *field, const QString &text) {
    drive::focus(field);
    field->setText(text);
    drive::focus(field == f.txtNote ? f.txtCodice : f.txtNote);
    return field->text();
  }
  TArticolo scheda(int n) { return LeggiScheda<TArticolo>(ArchivioMagazzino, n); }
  bool archivioPresente() const { return QFile::exists(programFile(ArchivioMagazzino)); }
  static void setTesto(QWidget *field, const char *text) {
    if (auto *combo = qobject_cast<ComboEdit *>(field)) return combo->setText(text);
    qobject_cast<Edit *>(field)->setText(text);
  }
  bool haIlFuoco(QWidget *field) const {
    QWidget *focused = f.focusWidget();
    return focused && (focused == field || field->isAncestorOf(focused));
  }

  TfrmMagazzino &f;
};

TEST_F(MagazzinoTest, LeavingANumericFieldFixesItsText) {
  struct Case {
    Edit *field;
    const char *text;
    const char *shown;
  };
  const Case cases[] = {
      {f.txtGiacenza, "007", "7"},          {f.txtGiacenza, "", "0"},           {f.txtGiacenza, "12,6", "13"},
      {f.txtGiacenza, "7,5", "8"},          {f.txtGiacenza, "abc", "0"},        {f.txtGiacenza, "-3", "-3"},
      {f.txtSottoscorta, "2,4", "2"},       {f.txtSottoscorta, " ", "0"},       {f.txtSottoscorta, "x", "0"},
      {f.txtCosto, "12,34567", "12,3457"},  {f.txtCosto, "5", "5,00"},         {f.txtCosto, "", "0,00"},
      {f.txtCosto, "1,2,3", "0,00"},        {f.txtValore, "3,7", "3,70"},       {f.txtValore, "q", "0,00"},
      {f.txtPrezzo, "0,123449", "0,1234"},  {f.txtPrezzo, "", "0,00"},          {f.txtPrezzo_con_Iva, "122", "122,00"},
      {f.txtPrezzo_con_Iva, "?", "0,00"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(lasciato(c.field, QString::fromUtf8(c.text)), QString::fromUtf8(c.shown))
        << c.field->objectName().toStdString() << " <- " << c.text;
  // No fix-up recomputes another field.
  f.txtPercIva->setText("22,00");
  f.txtPrezzo_con_Iva->setText("0,00");
  lasciato(f.txtPrezzo, "100");
  EXPECT_EQ(f.txtPrezzo_con_Iva->text(), "0,00");
}

TEST_F(MagazzinoTest, OpensOnABlankArticleWithTheRatesOfTheSettingsFile) {
  EXPECT_EQ(f.txtCosto->text(), "0,00");
  EXPECT_EQ(f.txtPrezzo_con_Iva->text(), "0,00");
  EXPECT_EQ(f.txtGiacenza->text(), "0");
  EXPECT_EQ(f.txtSottoscorta->text(), "0");
  EXPECT_EQ(f.txtPercIva->text(), "");
  EXPECT_EQ(f.lblPosizione->text(), "");
  IniFile ini(programFile(kFileAliquote));
  ASSERT_TRUE(ini.WriteString("Aliquote IVA", "Aliquota 1", "4,00"));
  f.close();
  drive::activate(&f);
  ASSERT_EQ(f.txtPercIva->count(), 3);
  EXPECT_EQ(f.txtPercIva->itemText(0), "4,00");
  EXPECT_EQ(f.txtPercIva->itemText(2), "5,00");
  EXPECT_EQ(f.memIva01->text(), "4,00");
  EXPECT_EQ(f.memIva02->text(), "10,00");
}

TEST_F(MagazzinoTest, SaveStoresDefaultsWholeStockAndComputedAmounts) {
  f.txtCodice->setText("FO-1");
  for (Edit *e : {f.txtGiacenza, f.txtSottoscorta, f.txtCosto, f.txtValore, f.txtPrezzo, f.txtPrezzo_con_Iva})
    e->setText(QString());
  drive::click(f.cmdSalva);
  TArticolo a = scheda(1);
  EXPECT_EQ(a.LeggiCampo(TArticolo::Giacenza), "0");
  EXPECT_EQ(a.LeggiCampo(TArticolo::Sottoscorta), "0");
  EXPECT_EQ(a.LeggiCampo(TArticolo::PercIva), "0");
  for (auto campo : {TArticolo::Costo, TArticolo::Valore, TArticolo::Prezzo, TArticolo::Prezzo_con_Iva})
    EXPECT_EQ(a.LeggiCampo(campo), "0,00") << int(campo);
  EXPECT_EQ(f.lblPosizione->text(), "1");

  // A picker left a fractional stock; the next save rounds it and recomputes the rest.
  f.txtGiacenza->setText("2,5");
  f.txtSottoscorta->setText("1,4");
  f.txtCosto->setText("1,2345");
  f.txtPrezzo->setText("8,20");
  f.txtPercIva->setText("22");
  drive::click(f.cmdSalva);
  a = scheda(1);
  EXPECT_EQ(a.LeggiCampo(TArticolo::Giacenza), "3");
  EXPECT_EQ(a.LeggiCampo(TArticolo::Sottoscorta), "1");
  EXPECT_EQ(a.LeggiCampo(TArticolo::Valore), "3,70");
  EXPECT_EQ(a.LeggiCampo(TArticolo::Prezzo_con_Iva), "10,00");
  EXPECT_EQ(f.txtGiacenza->text(), "3");
  EXPECT_EQ(messages.shown.back().text, RegistryEditor::kModificheSalvate);
}

TEST_F(MagazzinoTest, NegativeStockStaysAcrossSaves) {
  f.txtCodice->setText("PN-1");
  f.txtGiacenza->setText("-3");
  f.txtCosto->setText("12,50");
  for (int save = 0; save < 2; ++save) {
    drive::click(f.cmdSalva);
    const TArticolo a = scheda(1);
    EXPECT_EQ(a.LeggiCampo(TArticolo::Giacenza), "-3") << save;
    EXPECT_EQ(a.LeggiCampo(TArticolo::Valore), "-37,50") << save;
  }
  EXPECT_EQ(f.txtGiacenza->text(), "-3");
}

// A number that cannot be read stops the save before anything changes: the warning
// speaks of the save and names the field, and the focus goes to that field.
TEST_F(MagazzinoTest, SaveNamesTheFieldThatIsNotANumber) {
  struct Case {
    QWidget *field;
    const char *text;
    const char *caption;
  };
  const Case cases[] = {
      {f.txtGiacenza, "tre", "Giacenza:"},
      {f.txtSottoscorta, "1,2,3", "Avviso sottoscorta n."},
      {f.txtCosto, "caro", "Costo:"},
      {f.txtPrezzo, "cento", "Prezzo:"},
      {f.txtPercIva, "iva", "Perc. IVA:"},
      {f.txtPrezzo_con_Iva, "abc", "Prezzo con IVA:"},
  };
  for (const Case &c : cases) {
    f.cmdNuovoClick();
    f.txtCodice->setText("X");
    f.txtPrezzo->setText("100,00");
    f.txtPercIva->setText("22,00");
    f.txtGiacenza->setText("2,5");
    setTesto(c.field, c.text);
    messages.shown.clear();
    drive::click(f.cmdSalva);
    ASSERT_EQ(messages.shown.size(), 1u) << c.text;
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text,
              QString::fromUtf8("Attenzione: il valore del campo \"%1\" non è un numero valido.\r\n\r\n"
                                "Correggerlo prima di salvare la scheda.")
                  .arg(QString::fromUtf8(c.caption)));
    EXPECT_TRUE(haIlFuoco(c.field)) << c.text;
    EXPECT_EQ(RegistryEditor::testoDi(c.field), c.text);
    EXPECT_EQ(f.txtGiacenza->text(), c.field == f.txtGiacenza ? "tre" : "2,5") << "nothing was rounded";
    EXPECT_EQ(f.lblPosizione->text(), "");
    EXPECT_FALSE(archivioPresente());
  }
}

// A number too long for its field is never cut: without its trailing decimal zeros it
// may fit, and is stored so; otherwise the save names the field, the focus goes there
// and the archive keeps its bytes. Text is still cut to its field.
TEST_F(MagazzinoTest, SaveRefusesANumberTooLongForItsFieldAndStillCutsText) {
  f.txtCodice->setText("FO-1");
  drive::click(f.cmdSalva);

  // The largest price typed shows two decimals, one character too many, and is stored whole.
  f.txtPrezzo->setText(QString());
  drive::focus(f.txtPrezzo);
  drive::type(f.txtPrezzo, "999999999999999");
  messages.shown.clear();
  drive::click(f.cmdSalva);
  EXPECT_EQ(f.txtPrezzo->text(), "999999999999999,00");
  EXPECT_EQ(shownTexts(), std::vector<QString>{RegistryEditor::kModificheSalvate});
  EXPECT_EQ(scheda(1).LeggiCampo(TArticolo::Prezzo), "999999999999999");
  const QByteArray prima = ReadBytes(programFile(ArchivioMagazzino));
  ASSERT_EQ(prima.size(), TArticolo::Size);

  // Numbers set by code (a loaded record, a dialog) are measured the same way.
  struct Case {
    QWidget *field;
    const char *text;
    const char *caption;
  };
  const Case cases[] = {
      {f.txtGiacenza, "1234567890123456", "Giacenza:"},  // rounded, it reads 1,23456789012346E15
      {f.txtCosto, "1234567890123,45", "Costo:"},
      {f.txtPercIva, "22,001", "Perc. IVA:"},
  };
  for (const Case &c : cases) {
    f.cmdPrimoClick();
    // A small price, so that only the length of the case's field stops the save (the stored
    // price with its VAT would be out of range).
    setTesto(f.txtPrezzo, "10");
    setTesto(c.field, c.text);
    messages.shown.clear();
    drive::click(f.cmdSalva);
    ASSERT_EQ(messages.shown.size(), 1u) << c.text;
    EXPECT_EQ(messages.shown[0].text, MessaggioNumeroTroppoLungo(c.caption));
    EXPECT_TRUE(haIlFuoco(c.field)) << c.text;
    EXPECT_EQ(ReadBytes(programFile(ArchivioMagazzino)), prima) << c.text;
  }

  f.cmdPrimoClick();
  f.txtNote->setText(QString(300, 'n'));
  messages.shown.clear();
  drive::click(f.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, RegistryEditor::kModificheSalvate);
  EXPECT_EQ(scheda(1).LeggiCampo(TArticolo::Note), QString(250, 'n'));
}

TEST_F(MagazzinoTest, PriceButtons) {
  f.txtPrezzo_con_Iva->setText("10,01");
  f.txtPercIva->setText("22,00");
  drive::click(f.btnScorpora);
  EXPECT_EQ(f.txtPrezzo->text(), "8,20");
  EXPECT_EQ(f.txtPercIva->text(), "22");
  drive::click(f.btnCalcola);
  EXPECT_EQ(f.txtPrezzo_con_Iva->text(), "10,00");

  f.txtCosto->setText("1,2345");
  f.txtGiacenza->setText("3");
  drive::click(f.btnValore);
  EXPECT_EQ(f.txtValore->text(), "3,70");
  EXPECT_TRUE(messages.shown.empty());

  // Failures: Calcola warns and resets price, rate and price with VAT; Calcola valore resets silently.
  f.txtPrezzo->setText("1,2,3");
  drive::click(f.btnCalcola);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(f.txtPrezzo->text(), "0,00");
  EXPECT_EQ(f.txtPercIva->text(), "0");
  EXPECT_EQ(f.txtPrezzo_con_Iva->text(), "0,00");
  f.txtCosto->setText("x");
  drive::click(f.btnValore);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(f.txtCosto->text(), "0,00");
  EXPECT_EQ(f.txtGiacenza->text(), "0");
  EXPECT_EQ(f.txtValore->text(), "0,00");
}

TEST_F(MagazzinoTest, WebSearchSendsBrandAndModelEncoded) {
  drive::click(f.cmdWeb);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith("Attenzione: per poter effettuare una ricerca sul Web"));
  EXPECT_TRUE(shell.opened.empty());

  f.txtMarca->setText(" Gomme & Co ");
  drive::click(f.cmdWeb);
  f.txtModello->setText("P Zero 225/45");
  drive::click(f.cmdWeb);
  ASSERT_EQ(shell.opened.size(), 2u);
  EXPECT_EQ(shell.opened[0].toString(QUrl::FullyEncoded), TfrmMagazzino::kRicercaWeb + "Gomme%20%26%20Co%20");
  EXPECT_EQ(shell.opened[1].toString(QUrl::FullyEncoded),
            TfrmMagazzino::kRicercaWeb + "Gomme%20%26%20Co%20P%20Zero%20225%2F45");
  EXPECT_EQ(messages.shown.size(), 1u) << "an opened search shows nothing";
}

TEST_F(MagazzinoTest, WebSearchThatTheDesktopCannotOpenIsReported) {
  shell.fails = true;
  f.txtMarca->setText("Pirelli");
  drive::click(f.cmdWeb);
  ASSERT_EQ(shell.opened.size(), 1u);
  ASSERT_EQ(shownTexts(), std::vector<QString>{QStringLiteral(
                              "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
                              "Accertarsi che la propria connessione a Internet funzioni correttamente.")});
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
}

}  // namespace
