// The start panel: the due-date check at every showing, its picture, OK button and
// sound, and the rules of a deadline's notice period.
#include <QTest>

#include "app/TfrmAvvio.h"
#include "common/ProgramFolder.h"

#include "ScheduleFixtures.h"
#include "support/Didascalie.h"
#include "support/TestPaths.h"

namespace {

class ScadenzarioAvvioTest : public ScheduleTest {
protected:
  // Activating the editor is the showing that runs the deadline check.
  TfrmScadenzario &show() {
    TfrmScadenzario &editor = *forms().frmScadenzario;
    drive::activate(&editor);
    return editor;
  }
  // The two pictures swap, and OK is enabled only while there is an alarm.
  void expectAlarm(TfrmScadenzario &editor, bool alarm) {
    EXPECT_EQ(editor.imgPresenti->isVisible(), alarm);
    EXPECT_EQ(editor.imgAssenti->isVisible(), !alarm);
    EXPECT_EQ(editor.btnOK->isEnabled(), alarm);
  }
};

// Today is 10/03/2025.
TEST(ScadenzeTest, ANoticePeriodRunsFromItsFirstDayThroughTheDeadline) {
  // The fixed day every case below is measured from.
  const QDate oggi(2025, 3, 10);
  const struct {
    const char *data, *avviso;
    bool imminente, illeggibile;
  } cases[] = {
      {"13/03/2025", "3", true, false},   {"14/03/2025", "3", false, false}, {"10/03/2025", "3", true, false},
      {"09/03/2025", "3", false, false},  {"10/03/2025", "0", true, false},  {"15/03/2025", "5", true, false},
      {"16/03/2025", "5", false, false},  {"10/03/2025", "x", true, true},   {"11/03/2025", "x", false, true},
      {"11/03/2025", "", false, true},    {"31/02/2025", "3", false, true},  {"", "3", false, true},
      {"10/03/2025", "999", true, false}, {"02/01/2026", "999", true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.data) + " / " + c.avviso);
    TScadenza scheda;
    scheda.ScriviCampo(S::Data, c.data);
    scheda.ScriviCampo(S::Avviso, c.avviso);
    const Scadenze::Valutazione esito = Scadenze::Valuta(scheda, oggi);
    EXPECT_EQ(esito.imminente, c.imminente);
    EXPECT_EQ(esito.illeggibile, c.illeggibile);
  }
}

TEST(ScadenzeTest, MonthsAndYears) {
  // Month names are trimmed and compared ignoring case, but must match whole words: "Marzolino"
  // gives "".
  EXPECT_EQ(NumeroMese(" marzo "), "03");
  EXPECT_EQ(NumeroMese("DICEMBRE"), "12");
  EXPECT_EQ(NumeroMese("Marzolino"), "");
  EXPECT_EQ(NomeMese("01"), "gennaio");
  EXPECT_EQ(NomeMese("13"), "");
  EXPECT_TRUE(AnnoValido("2025"));
  // A year must be exactly four digits: three or five digits, a path, a letter or a leading blank
  // all fail.
  for (const char *bad : {"202", "20255", "../x", "20a5", " 202"}) EXPECT_FALSE(AnnoValido(bad)) << bad;
  TScadenza scheda;
  for (const auto &[field, value] : Scadenza("02/11/2025", "09:05", "1")) scheda.ScriviCampo(field, value);
  // For this card the key joins month, day, hours and minutes, two digits each, without the year.
  EXPECT_EQ(Scadenze::Chiave(scheda), "11020905");
}

TEST_F(ScadenzarioAvvioTest, AnImminentDeadlineShowsThePictureEnablesOkAndPlaysOnce) {
  // The first card is ten days out with notice 1. The alarm comes from the second card, even
  // though it is marked done.
  writeCards("2025", {Scadenza("20/03/2025", "10:00", "1"),
                      Scadenza("12/03/2025", "10:00", "2", {{S::Effettuata, QString::fromUtf8("Sì")}})});
  TfrmScadenzario &editor = show();
  expectAlarm(editor, true);
  EXPECT_EQ(editor.txtAnno->text(), "2025");
  EXPECT_TRUE(editor.panAvvio->isVisible());
  EXPECT_FALSE(editor.panContainer->isVisible());
  // The chime plays once, from the program folder.
  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_EQ(sound.played[0], programFile("Avviso.mp3"));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(sound.stops, 0);
  // Closing the editor stops the sound once and shows the start form again.
  editor.close();
  EXPECT_EQ(sound.stops, 1);
  EXPECT_TRUE(forms().frmAvvio->isVisible());
}

// What the start panel tells a person: how to use the calendar, the yearly archive and
// the imminent deadlines.
TEST_F(ScadenzarioAvvioTest, TheStartPanelReadsItsInstructions) {
  TfrmScadenzario &editor = show();
  ExpectDidascalie(editor.panAvvio, {
                                        {"lblCalendario01", "Selezionare una data dal calendario"},
                                        {"lblCalendario02", "e fare clic sui pulsanti in calce per"},
                                        {"lblCalendario03", "visualizzare le scadenze relative a"},
                                        {"lblCalendario04", "un giorno o a un mese dell'anno."},
                                        {"lblArchivio", "Accedi all'archivio annuale per inserire o modificare le scadenze."},
                                        {"lblArchivioIstruzioni", "Indicare l'anno solare e premere Apri."},
                                        {"btnApri", "Apri"},
                                        {"lblImminenti", "Visualizza le scadenze imminenti."},
                                        {"lblImminentiIstruzioni", "Premere OK per ottenere l'elenco delle scadenze."},
                                        {"btnOK", "OK"},
                                    });
  // The calendar's lines stand above it, the buttons of the day and month below it.
  const QLabel *ultima = editor.findChild<QLabel *>("lblCalendario04");
  // The calendar's last line ends above the calendar, and the day button starts below it.
  EXPECT_LE(ultima->geometry().bottom(), editor.calAppuntamenti->geometry().top());
  EXPECT_GE(editor.btnGiorno->geometry().top(), editor.calAppuntamenti->geometry().bottom());
  // No year label on the start panel.
  EXPECT_EQ(editor.findChild<QLabel *>("lblAnnoSolare"), nullptr);
}

TEST_F(ScadenzarioAvvioTest, AMissingArchiveIsCreatedAndNothingAlarms) {
  TfrmScadenzario &editor = show();
  expectAlarm(editor, false);
  // The check creates the year's archive when it is missing.
  EXPECT_TRUE(QFile::exists(yearFile("2025")));
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(ScadenzarioAvvioTest, WithoutTheSoundFileThePictureAndButtonStillAppear) {
  // Without the chime the alarm still shows, and no message box reports the missing file.
  QFile::remove(programFile("Avviso.mp3"));
  writeCards("2025", {Scadenza("10/03/2025", "10:00", "0")});
  TfrmScadenzario &editor = show();
  expectAlarm(editor, true);
  EXPECT_TRUE(sound.played.empty());
  EXPECT_TRUE(messages.shown.empty());
}

// A card that cannot be read does not hide the imminent deadlines stored after it; a
// notice that is no number counts as 0 days.
TEST_F(ScadenzarioAvvioTest, ABadCardBeforeAnImminentOneStillAlarms) {
  // An impossible date, then a card one day ahead whose notice "x" counts as 0, then one two days
  // ahead with notice 5. Only the last alarms, and reading goes past the bad first card.
  writeCards("2025", {Scadenza("31/02/2025", "10:00", "3"), Scadenza("11/03/2025", "10:00", "x"),
                      Scadenza("12/03/2025", "10:00", "5")});
  TfrmScadenzario &editor = show();
  expectAlarm(editor, true);
  EXPECT_EQ(sound.played.size(), 1u);

  // The file is rewritten with only the "x" card: no alarm today. Once today is that card's day,
  // the next showing alarms. Each check needs close and activate, because only a showing runs it.
  QFile::remove(yearFile("2025"));
  writeCards("2025", {Scadenza("11/03/2025", "10:00", "x")});
  editor.close();
  drive::activate(&editor);
  expectAlarm(editor, false);
  setToday(QDate(2025, 3, 11));
  editor.close();
  drive::activate(&editor);
  expectAlarm(editor, true);
}

// The check runs at every showing and nowhere else: no timer repeats it.
TEST_F(ScadenzarioAvvioTest, TheCheckRunsAtEveryShowing) {
  TfrmScadenzario &editor = show();
  expectAlarm(editor, false);
  writeCards("2025", {Scadenza("10/03/2025", "10:00", "0")});
  // Lets the event loop run for 50 ms; the alarm stays off until the next showing.
  QTest::qWait(50);
  expectAlarm(editor, false);
  editor.close();
  drive::activate(&editor);
  expectAlarm(editor, true);
  // The start panel's buttons work before any year is opened.
  drive::click(editor.btnOK);
  // OK opens the imminent list although no year has been opened.
  EXPECT_EQ(modal.shownClasses.back(), "TfrmExpImminenti");
}

TEST_F(ScadenzarioAvvioTest, TheBuiltProgramFolderHoldsTheChimeAsMp3) {
  // Both the built program folder and the test's own copy.
  for (const QString &path : {QStringLiteral(VELMORA_PROGRAM_DIR "/Avviso.mp3"), programFile("Avviso.mp3")}) {
    SCOPED_TRACE(path.toStdString());
    const QByteArray bytes = FileBytes(path);
    // A real audio file must be more than 1000 bytes.
    ASSERT_GT(bytes.size(), 1000);
    const bool id3 = bytes.startsWith("ID3");
    // The file must start with an ID3 tag or with an MPEG audio frame sync: 0xFF, then a byte with
    // its top three bits set.
    const bool frame = quint8(bytes[0]) == 0xFF && (quint8(bytes[1]) & 0xE0) == 0xE0;
    EXPECT_TRUE(id3 || frame);
  }
}

}  // namespace
