// The work-sheet menu, the new-sheet numbering, the save with its checks and the browse
// arrows of the editor.
#include <QDir>

#include "LavoroFixtures.h"
#include "app/TfrmAvvio.h"
#include "common/IniFile.h"
#include "dialogs/InfoDialogs.h"
#include "worksheets/GuidaLavoro.h"
#include "worksheets/TfrmMenuLavoro.h"

namespace {

// Expected texts are compared exactly, line breaks included, with what the message boxes showed.
const QString kAnnoNonValido = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kSalvate = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kMarca = QString::fromUtf8(
    "Attenzione: per salvare la scheda è necessario indicare la marca e il modello del veicolo.");
const QString kDataNonValida = QString::fromUtf8(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");

// Fixes the clock at 5 March 2020, 09:05, and reaches the work-sheet menu from the start form.
class MenuLavoroTest : public AppTest {
protected:
  MenuLavoroTest() {
    // Set before any form is activated, so the year fields default to 2020.
    Clock::setForTests([] { return QDateTime(QDate(2020, 3, 5), QTime(9, 5)); });
    drive::activate(forms().frmAvvio);
    drive::click(forms().frmAvvio->applicationButtons.at(5));  // SCHEDE LAVORO
    drive::activate(&m);
  }
  // A default member initialiser runs before the constructor body, so m is already bound when the
  // constructor activates it.
  TfrmMenuLavoro &m = *forms().frmMenuLavoro;
};

TEST_F(MenuLavoroTest, ShowsThisYearAndOpensTheEditorOnTheTypedYear) {
  ASSERT_TRUE(m.isVisible());
  EXPECT_FALSE(forms().frmAvvio->isVisible());
  EXPECT_EQ(m.txtAnnoLavoro->text(), "2020");
  EXPECT_EQ(m.txtAnnoRiepLavoro->text(), "2020");
  // The tag records the form that opened the menu.
  EXPECT_EQ(m.lblMemory->text(), "avvio");
  EXPECT_EQ(m.focusWidget(), m.txtAnnoLavoro);

  m.txtAnnoLavoro->setText("2019");
  drive::click(m.btnApriLavoro);
  TfrmLavoro &editor = *forms().frmLavoro;
  EXPECT_FALSE(m.isVisible());
  ASSERT_TRUE(editor.isVisible());
  // The editor's file is the typed year with the ".lav" extension, in the program folder.
  EXPECT_EQ(editor.lblFile->text(), programFile("2019.lav"));
  EXPECT_TRUE(editor.lblFile->text().endsWith("2019.lav"));
  EXPECT_EQ(editor.lblAnno->text(), "2019");
  EXPECT_EQ(editor.windowTitle(), " Velmora - Archivio Schede di Lavoro anno 2019");
  EXPECT_FALSE(QFileInfo::exists(programFile("2019.lav")));  // nothing opened yet
  EXPECT_TRUE(messages.shown.empty());

  // Closing the editor brings back the main menu.
  editor.close();
  EXPECT_TRUE(forms().frmAvvio->isVisible());
}

// Exactly four digits: anything else warns, keeps the tag and the menu.
TEST_F(MenuLavoroTest, YearMustBeFourDigits) {
  // Three digits, a leading space, a path, five digits and nothing: each is tried on both year
  // fields with their own buttons.
  for (const char *anno : {"202", " 202", "../x", "20199", ""}) {
    for (auto [field, button] : {std::pair{m.txtAnnoLavoro, m.btnApriLavoro},
                                 std::pair{m.txtAnnoRiepLavoro, m.btnApriRiepLavoro}}) {
      SCOPED_TRACE(std::string(anno) + " " + field->objectName().toStdString());
      messages.shown.clear();
      field->setText(anno);
      drive::click(button);
      EXPECT_EQ(shownTexts(), std::vector<QString>{kAnnoNonValido});
      EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Warning);
      EXPECT_EQ(m.lblMemory->text(), "avvio");
      EXPECT_TRUE(m.isVisible());
      // The focus goes back to the field that failed.
      EXPECT_EQ(m.focusWidget(), field);
    }
  }
  // The editor never received a file.
  EXPECT_EQ(forms().frmLavoro->lblFile->text(), "");
  // The close box after a failed check: back to the main menu.
  m.close();
  EXPECT_FALSE(m.isVisible());
  EXPECT_TRUE(forms().frmAvvio->isVisible());
  EXPECT_FALSE(forms().frmLavoro->isVisible());
}

TEST_F(MenuLavoroTest, YearKeysAndHelp) {
  drive::focus(m.txtAnnoLavoro);
  m.txtAnnoLavoro->setText("");
  // Letters and the minus sign are refused as keys: "2a0-19" leaves "2019".
  drive::type(m.txtAnnoLavoro, "2a0-19");
  EXPECT_EQ(m.txtAnnoLavoro->text(), "2019");
  drive::press(m.txtAnnoLavoro, Qt::Key_Return);
  EXPECT_EQ(m.focusWidget(), m.btnApriLavoro);

  QString titolo, testo;
  // Registered before the click, so it captures the guide opened by the help picture.
  modal.script<TfrmGuida>([&](TfrmGuida &g) {
    titolo = g.lblTitolo->text();
    testo = g.txtGuida->toPlainText();
  });
  drive::click(m.imgGuida);
  EXPECT_EQ(titolo, "Emissione Schede di Lavoro.");
  // The guide shows "\n" breaks, so the text's CRLF pairs are turned into "\n" before comparing.
  EXPECT_EQ(testo, GuidaLavoro::Testo().replace("\r\n", "\n"));
}

TEST(GuidaLavoroText, TwentyTwoPiecesWithEightBreaks) {
  const QString text = GuidaLavoro::Testo();
  EXPECT_EQ(text.count("\r\n\r\n"), 8);
  EXPECT_TRUE(text.startsWith(QString::fromUtf8("L'applicazione Schede di Lavoro è studiata")));
  EXPECT_TRUE(text.contains(QString::fromUtf8(
      "relative a ciascun cliente o automezzo visualizzando il totale degli importi percepiti.\r\n\r\nLa scheda")));
  EXPECT_TRUE(text.endsWith("(ad esempio, con Open Office, Libre Office o Microsoft Office)."));
}

// --- New sheet ---------------------------------------------------------------------

TEST_F(LavoroTest, NewSheetIsNumberedFromTheStartAndTheCount) {
  // The new number is the start plus the records already in the archive, with the start taken as 1
  // when the file or the value is missing: 1 + 0 = 1, 1 + 12 = 13, 100 + 12 = 112.
  const struct {
    const char *ini;  // nullptr: no settings file
    int records;
    const char *number;
  } cases[] = {
      {nullptr, 0, "1"},
      {nullptr, 12, "13"},
      {"[Numerazione Schede Lavoro]\r\nInizio=\r\n", 12, "13"},
      {"[Numerazione Schede Lavoro]\r\nInizio=100\r\n", 12, "112"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.ini ? c.ini : "none") + " / " + std::to_string(c.records));
    // Each case begins without an archive and without a settings file.
    QFile::remove(archivio());
    QFile::remove(programFile("Zizezevo_Vivirerizid.ini"));
    if (c.ini) {
      QFile ini(programFile("Zizezevo_Vivirerizid.ini"));
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
      ini.write(c.ini);
    }
    schede(c.records);
    // A stale brand, a position and a focus are set, so the new sheet must replace all of them.
    f.txtMarca->setText("vecchia");
    f.lblPosizione->setText("3");
    drive::focus(f.txtOlio);
    drive::click(f.cmdNuovo);
    EXPECT_EQ(f.txtNumScheda->text(), c.number);
    EXPECT_EQ(f.txtData->text(), "05/03/2020");
    EXPECT_EQ(f.txtMarca->text(), "");
    EXPECT_EQ(f.txtTotFattura->text(), "0,00");
    EXPECT_EQ(f.lblPosizione->text(), "");
    EXPECT_EQ(focused(), f.txtVeicolo);
    EXPECT_TRUE(messages.shown.empty());
  }
  EXPECT_TRUE(QFileInfo::exists(archivio()));
}

TEST_F(LavoroTest, NewSheetWithAStartThatIsNoWholeNumberChangesNothing) {
  // A start that is not a positive whole number refuses the new sheet and leaves number, brand and
  // position as they were.
  for (const char *inizio : {"abc", "-5", "0"}) {
    SCOPED_TRACE(inizio);
    messages.shown.clear();
    QFile ini(programFile("Zizezevo_Vivirerizid.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Numerazione Schede Lavoro]\r\nInizio=" + QByteArray(inizio) + "\r\n");
    ini.close();
    f.txtNumScheda->setText("5");
    f.txtMarca->setText("Fiat");
    f.lblPosizione->setText("2");
    drive::click(f.cmdNuovo);
    EXPECT_EQ(shownTexts(), std::vector<QString>{TfrmLavoro::kInizioNonValido});
    EXPECT_EQ(f.txtNumScheda->text(), "5");
    EXPECT_EQ(f.txtMarca->text(), "Fiat");
    EXPECT_EQ(f.lblPosizione->text(), "2");
  }
}

TEST_F(LavoroTest, ShowingTheEditorGivesABlankSheet) {
  // A field, a check box, an attachment, a position and a combo choice are set, so the reopened
  // editor must clear each kind.
  f.txtMarca->setText("x");
  f.chkEs[3]->setChecked(true);
  f.lblFile01->setText("a.pdf");
  f.lblPosizione->setText("4");
  f.txtCarburante->setItemIndex(2);
  drive::click(f.btnDettagli);
  EXPECT_TRUE(f.panDettagli->isVisible());
  EXPECT_EQ(focused(), f.txtQuant[0]);
  // Closing and activating again is what resets the sheet.
  f.close();
  drive::activate(&f);
  EXPECT_EQ(f.txtMarca->text(), "");
  EXPECT_FALSE(f.chkEs[3]->isChecked());
  EXPECT_EQ(f.lblFile01->text(), "");
  EXPECT_EQ(f.lblPosizione->text(), "");
  EXPECT_EQ(f.txtTotFattura->text(), "0,00");
  EXPECT_EQ(f.txtCarburante->currentIndex(), -1);
  EXPECT_FALSE(f.panDettagli->isVisible());
  EXPECT_EQ(focused(), f.txtVeicolo);
  EXPECT_EQ(f.lblFile->text(), archivio());
}

// --- Save -------------------------------------------------------------------------

TEST_F(LavoroTest, SaveStopsAtTheFirstMissingFieldAndHidesThePanel) {
  // Only the customer is filled, so the first check to fail is the brand's.
  drive::click(f.btnDettagli);
  f.txtCliente->setText("Rossi");
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kMarca});
  EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Warning);
  EXPECT_FALSE(f.panDettagli->isVisible());
  EXPECT_EQ(focused(), f.txtMarca);
  // Nothing was written: the archive file was not even created.
  EXPECT_FALSE(QFileInfo::exists(archivio()));
}

TEST_F(LavoroTest, IssueDateMustBeARealDate) {
  // "31/02/2020" does not exist, and 29 February passes in 2020 but not in 2019. Single-digit day
  // and month pass, while dashes are refused.
  const struct {
    const char *date;
    bool saved;
  } cases[] = {{"31/02/2020", false}, {"29/02/2020", true}, {"29/02/2019", false}, {"1/3/2020", true},
               {"05-03-2020", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.date);
    messages.shown.clear();
    // Cleared each time, so every saved case appends a new sheet and a refused case shows no
    // position.
    f.AzzeraScheda();
    compilaObbligatori();
    f.txtData->setText(c.date);
    drive::click(f.cmdSalva);
    if (c.saved) {
      EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
    } else {
      EXPECT_EQ(shownTexts(), std::vector<QString>{kDataNonValida});
      EXPECT_EQ(focused(), f.txtData);
      EXPECT_EQ(f.lblPosizione->text(), "");
    }
  }
}

TEST_F(LavoroTest, SaveAppendsThenRewritesTheSameSheet) {
  schede(7);
  compilaObbligatori();
  // A blank total is saved as "0,00", both in the field and in the record.
  f.txtTotFattura->setText("  ");
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kInserita});
  // Seven sheets were already there, so the new one is appended as the eighth.
  EXPECT_EQ(f.lblPosizione->text(), "8");
  EXPECT_EQ(f.txtTotFattura->text(), "0,00");
  EXPECT_EQ(LeggiScheda<TSchedaLavoro>(archivio(), 8).LeggiCampo(L::TotFattura), "0,00");

  f.txtKm->setText("120000");
  messages.shown.clear();
  // The sheet has a position now, so the second save rewrites record 8 instead of appending, and
  // the count stays 8.
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kSalvate});
  EXPECT_EQ(f.lblPosizione->text(), "8");
  EXPECT_EQ(schedeInArchivio(), 8);
  EXPECT_EQ(LeggiScheda<TSchedaLavoro>(archivio(), 8).LeggiCampo(L::Km), "120000");
  // The record that schede wrote at position 3 is left alone.
  EXPECT_EQ(LeggiScheda<TSchedaLavoro>(archivio(), 3).LeggiCampo(L::Marca), "Marca 3");
}

TEST_F(LavoroTest, SaveThatCannotWriteWarnsAndKeepsTheSheet) {
  schede(2);
  // Loading the last sheet gives position 2, which must survive the failed save.
  drive::click(f.cmdUltimo);
  compilaObbligatori();
  const QByteArray before = FileBytes(archivio());
  {
    // Writes fail only inside this block.
    FileWritesFail diskFull;
    drive::click(f.cmdSalva);
  }
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Warning);
  EXPECT_EQ(f.lblPosizione->text(), "2");
  EXPECT_EQ(f.txtMarca->text(), "Fiat Panda");
  EXPECT_EQ(FileBytes(archivio()), before);

  // An archive that exists but cannot be opened is never replaced.
  QFile::remove(archivio());
  // A directory with the archive's name: the path exists but cannot be opened as a file.
  ASSERT_TRUE(QDir(folder.path()).mkdir("2020.lav"));
  messages.shown.clear();
  drive::click(f.cmdSalva);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  EXPECT_EQ(f.lblPosizione->text(), "2");
  messages.shown.clear();
  drive::click(f.cmdPrimo);
  ASSERT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Warning);
  messages.shown.clear();
  // The text is the same, but the last-sheet arrow shows it as an error where the first-sheet
  // arrow showed a warning.
  drive::click(f.cmdUltimo);
  ASSERT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Error);
  messages.shown.clear();
  drive::click(f.cmdNuovo);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  // The new sheet was refused, so the old brand remains.
  EXPECT_EQ(f.txtMarca->text(), "Fiat Panda");
}

// --- Browse -------------------------------------------------------------------------

TEST_F(LavoroTest, ArrowsFollowTheBrowseTable) {
  struct Case {
    int records;
    QStringList clicks;
    const char *position;
    const char *number;  // of the sheet shown; "new" when the new sheet stays
    bool emptyNotice;
  };
  // On an empty archive every arrow shows the notice and the new sheet stays. With records, Avanti
  // and Indietro from a new sheet both go to sheet 1, Avanti stops at the last sheet and Indietro
  // at the first.
  const Case cases[] = {
      {0, {"Primo"}, "", "new", true},      {0, {"Ultimo"}, "", "new", true},
      {0, {"Avanti"}, "", "new", true},     {0, {"Indietro"}, "", "new", true},
      {1, {"Primo"}, "1", "1", false},      {1, {"Ultimo"}, "1", "1", false},
      {1, {"Avanti"}, "1", "1", false},     {1, {"Indietro"}, "1", "1", false},
      {1, {"Primo", "Avanti"}, "1", "1", false},
      {3, {"Primo"}, "1", "1", false},      {3, {"Ultimo"}, "3", "3", false},
      {3, {"Avanti"}, "1", "1", false},     {3, {"Indietro"}, "1", "1", false},
      {3, {"Primo", "Avanti"}, "2", "2", false},
      {3, {"Avanti", "Avanti", "Avanti", "Avanti"}, "3", "3", false},
      {3, {"Ultimo", "Indietro", "Indietro", "Indietro"}, "1", "1", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QString("%1 schede: %2").arg(c.records).arg(c.clicks.join(", ")).toStdString());
    QFile::remove(archivio());
    schede(c.records);
    // A new sheet whose number is the marker "new", so any sheet that gets loaded shows by
    // replacing it.
    drive::click(f.cmdNuovo);
    f.txtNumScheda->setText("new");
    messages.shown.clear();
    // Button names are "cmd" plus the click's name, as in cmdAvanti.
    for (const QString &click : c.clicks) drive::click(f.findChild<PictureButton *>("cmd" + click));
    EXPECT_EQ(f.lblPosizione->text(), c.position);
    EXPECT_EQ(f.txtNumScheda->text(), c.number);
    EXPECT_EQ(shownTexts(), c.emptyNotice ? std::vector<QString>{kArchivioVuoto} : std::vector<QString>{});
  }

  // At position "1" of an empty archive, previous says nothing; next empties the position.
  QFile::remove(archivio());
  // The position is set by hand while no archive exists.
  f.lblPosizione->setText("1");
  messages.shown.clear();
  drive::click(f.cmdIndietro);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(f.lblPosizione->text(), "1");
  drive::click(f.cmdAvanti);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kArchivioVuoto});
  EXPECT_EQ(f.lblPosizione->text(), "");
}

}  // namespace
