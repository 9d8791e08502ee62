// The numbering start dialog: the series chosen by the caller's tag, the value shown as
// stored, typing limited to five digits, the exit rule, and Apply as the only write.
#include <QFile>
#include <QGroupBox>

#include "LavoroFixtures.h"
#include "dialogs/TfrmNumerazioneDoc.h"

namespace {

// The settings file the dialog reads and writes, resolved in the program folder through
// programFile.
const QString kIni = QStringLiteral("Zizezevo_Vivirerizid.ini");

// Reuses the editor fixture, so the clock is fixed and the editor is active, and adds helpers that
// prepare the settings file and run the modal dialog.
class NumerazioneTest : public LavoroTest {
protected:
  QString ini() const { return programFile(kIni); }
  // Replaces the file with exactly these bytes, so a test can later compare it byte for byte; if
  // the open fails, the assertion fails the test and returns only from this helper.
  void scriviIni(const QByteArray &text) {
    QFile file(ini());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // Opens the dialog for the tag and plays the user; what the field showed when it opened.
  QString apri(const QString &tag, const std::function<void(TfrmNumerazioneDoc &)> &play) {
    QString shown;
    // The script is registered before Apri because Apri is modal and blocks; the lambda runs while
    // the dialog is shown.
    modal.script<TfrmNumerazioneDoc>([&](TfrmNumerazioneDoc &d) {
      drive::activate(&d);
      // Read before play runs, so the returned text is the value as loaded, not as edited.
      shown = d.txtInizio->text();
      play(d);
    });
    TfrmNumerazioneDoc::Apri(&f, tag);
    return shown;
  }
};

// Each series has a different start (11 to 44), so the value shown tells which section a tag
// picked; the closing [Ditta] section must come through every write unchanged.
const QByteArray kQuattroSerie = "[Numerazione Schede Lavoro]\r\nInizio=11\r\n"
                                 "[Numerazione Preventivi]\r\nInizio=22\r\n"
                                 "[Numerazione Preventivi Pneumatici]\r\nInizio=33\r\n"
                                 "[Numerazione Documenti di Trasporto]\r\nInizio=44\r\n"
                                 "[Ditta]\r\nNome=Officina\r\n";

// Tags are matched after trimming but with their letter case: " ddt " picks the DDT series, while
// "DDT" and "x" get the plain caption and the default "1"; lblMemory keeps the tag exactly as
// passed.
TEST_F(NumerazioneTest, TheTagChoosesTheSeriesTrimmedWithItsLetterCase) {
  const struct {
    const char *tag, *caption, *shown;
  } cases[] = {
      {"lavoro", " Impostazione inizio numerazione Schede di Lavoro", "11"},
      {"preventivi", " Impostazione inizio numerazione preventivi", "22"},
      {"preventivi_pneumatici", " Impostazione inizio numerazione preventivi pneumatici", "33"},
      {" ddt ", " Impostazione inizio numerazione DDT", "44"},
      {"DDT", " Impostazione inizio numerazione", "1"},
      {"x", " Impostazione inizio numerazione", "1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    // Rewritten on each pass, because the previous pass's Apply stored 9 in one section.
    scriviIni(kQuattroSerie);
    QString caption, tag;
    bool open = false;
    const QString shown = apri(c.tag, [&](TfrmNumerazioneDoc &d) {
      caption = d.windowTitle();
      tag = d.lblMemory->text();
      EXPECT_EQ(QApplication::focusWidget(), d.txtInizio);
      EXPECT_TRUE(ControlOf(&d, "effInizio")->isVisible());
      // Selecting everything first makes the typed "9" replace the shown value instead of being
      // added to it.
      d.txtInizio->selectAll();
      drive::type(d.txtInizio, "9");
      drive::click(d.btnApplica);
      open = d.isVisible();
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(tag, c.tag);
    EXPECT_FALSE(open);
    EXPECT_TRUE(messages.shown.empty());
    QByteArray expected = kQuattroSerie;
    // For "lavoro" the shown "11" turns "Inizio=11" into "Inizio=9"; an unknown tag shows "1" and
    // leaves the file as it was.
    if (QString(c.shown) != "1") expected.replace("Inizio=" + QByteArray(c.shown), "Inizio=9");
    EXPECT_EQ(FileBytes(ini()), expected);
  }
}

TEST_F(NumerazioneTest, NoSettingsFileShowsOneAndApplyCreatesTheSection) {
  QString group;
  const QString shown = apri("lavoro", [&](TfrmNumerazioneDoc &d) {
    group = d.grpNumerazione->title();
    drive::click(d.btnApplica);
  });
  EXPECT_EQ(shown, "1");
  EXPECT_EQ(group, " Inizia numerazione da: ");
  EXPECT_EQ(FileBytes(ini()), QByteArray("[Numerazione Schede Lavoro]\r\nInizio=1\r\n"));
}

// What is stored is shown as read; leaving the field normalises it, and Apply writes that.
TEST_F(NumerazioneTest, StoredValueIsShownAsReadAndWrittenNormalised) {
  // A stored value is shown as read, except that it is trimmed and an empty one shows "1"; the
  // written value is rounded, so "2,5" becomes 3 and "2,4" becomes 2, and anything below 1 or not
  // a number becomes 1.
  const struct {
    const char *stored, *shown, *written;
  } cases[] = {
      {"00042", "00042", "42"}, {"1234567", "1234567", "1234567"}, {" 15 ", "15", "15"},
      {"2,5", "2,5", "3"},      {"2,4", "2,4", "2"},               {",", ",", "1"},
      {"3,", "3,", "3"},        {"abc", "abc", "1"},               {"", "1", "1"},
      {"-5", "-5", "1"},        {"0", "0", "1"},                   {"0,4", "0,4", "1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored);
    scriviIni("[Numerazione Schede Lavoro]\r\nInizio=" + QByteArray(c.stored) + "\r\n");
    const QString shown = apri("lavoro", [](TfrmNumerazioneDoc &d) { drive::click(d.btnApplica); });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(QString(FileBytes(ini())), "[Numerazione Schede Lavoro]\r\nInizio=" + QString(c.written) + "\r\n");
  }
}

// The one rule of every series' start: a whole number of at least 1, in digits only.
TEST(InizioNumerazione, AWholeNumberOfAtLeastOne) {
  const struct {
    const char *text;
    std::optional<qlonglong> start;
  } cases[] = {
      {"1", 1},           {" 007 ", 7},         {"99999", 99999},  {"123456789012345678", 123456789012345678LL},
      {"0", {}},          {"-5", {}},           {"+3", {}},        {"2,5", {}},
      {"1E3", {}},        {"", {}},             {"abc", {}},       {"1234567890123456789", {}},
  };
  // " 007 " gives 7, but "+3", "2,5" and "1E3" are refused; the 18-digit case is accepted and the
  // 19-digit one is refused.
  for (const auto &c : cases) EXPECT_EQ(Numerazione::InizioValido(QString::fromLatin1(c.text)), c.start) << c.text;
}

TEST_F(NumerazioneTest, OnlyFiveDigitsCanBeTypedAndEnterGoesToApply) {
  QString typed, afterEnter;
  QWidget *focusAfterEnter = nullptr;
  apri("lavoro", [&](TfrmNumerazioneDoc &d) {
    d.txtInizio->clear();
    // Letters, commas, minus signs and spaces are dropped, and typing stops at five digits, so
    // only "12345" remains.
    drive::type(d.txtInizio, "1a,-2 3456789");
    typed = d.txtInizio->text();
    d.txtInizio->clear();
    // An empty field becomes "1" when Enter moves the focus to Apply.
    drive::press(d.txtInizio, Qt::Key_Return);
    afterEnter = d.txtInizio->text();
    focusAfterEnter = QApplication::focusWidget();
    EXPECT_EQ(focusAfterEnter, d.btnApplica);
    drive::click(d.btnApplica);
  });
  EXPECT_EQ(typed, "12345");
  EXPECT_EQ(afterEnter, "1");
  EXPECT_EQ(FileBytes(ini()), QByteArray("[Numerazione Schede Lavoro]\r\nInizio=1\r\n"));
}

// Annulla and a plain close() both leave the stored 7 in place.
TEST_F(NumerazioneTest, AnnullaOrAnyOtherCloseWritesNothing) {
  scriviIni("[Numerazione Schede Lavoro]\r\nInizio=7\r\n");
  apri("lavoro", [](TfrmNumerazioneDoc &d) {
    d.txtInizio->selectAll();
    drive::type(d.txtInizio, "99");
    drive::click(d.btnAnnulla);
  });
  apri("lavoro", [](TfrmNumerazioneDoc &d) {
    d.txtInizio->selectAll();
    drive::type(d.txtInizio, "99");
    d.close();
  });
  EXPECT_EQ(FileBytes(ini()), QByteArray("[Numerazione Schede Lavoro]\r\nInizio=7\r\n"));
  // An unknown tag closes on Apply without creating the file.
  QFile::remove(ini());
  bool open = true;
  // "Lavoro" with a capital letter is an unknown tag, so Apply closes the dialog without creating
  // the file.
  apri("Lavoro", [&](TfrmNumerazioneDoc &d) {
    drive::click(d.btnApplica);
    open = d.isVisible();
  });
  EXPECT_FALSE(open);
  EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(NumerazioneTest, SettingsFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
  scriviIni("[Numerazione Schede Lavoro]\r\nInizio=7\r\n");
  // The file is read-only, so Apply's write fails: the warning is shown, the dialog stays open and
  // the file is left unchanged.
  const ReadOnlyFile locked(ini());
  bool open = false;
  apri("lavoro", [&](TfrmNumerazioneDoc &d) {
    d.txtInizio->selectAll();
    drive::type(d.txtInizio, "8");
    drive::click(d.btnApplica);
    open = d.isVisible();
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(shownTexts(), std::vector<QString>{TfrmNumerazioneDoc::kNonSalvato});
  EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Warning);
  EXPECT_TRUE(locked.unchanged());
}

// The editor's command opens the dialog for the work sheets; New then numbers from the
// start just written.
TEST_F(NumerazioneTest, EditorCommandSetsTheStartThatNewNumbersFrom) {
  // Three sheets numbered 1 to 3; once the start is set to 100, New proposes 103.
  schede(3);
  f.panDettagli->show();
  modal.script<TfrmNumerazioneDoc>([](TfrmNumerazioneDoc &d) {
    drive::activate(&d);
    EXPECT_EQ(d.lblMemory->text(), "lavoro");
    EXPECT_EQ(d.windowTitle(), " Impostazione inizio numerazione Schede di Lavoro");
    d.txtInizio->selectAll();
    drive::type(d.txtInizio, "100");
    drive::click(d.btnApplica);
  });
  drive::click(f.cmdNumerazione);
  EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmNumerazioneDoc"});
  // The detail panel shown before the command is hidden by it.
  EXPECT_FALSE(f.panDettagli->isVisible());
  drive::click(f.cmdNuovo);
  EXPECT_EQ(f.txtNumScheda->text(), "103");
}

}  // namespace
