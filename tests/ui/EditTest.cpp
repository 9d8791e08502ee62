// The edit field driven as a person would: case rules, capacity, the change notions,
// focus rectangles, exit fix-ups, the commit before reading, and picker fields.
#include <QKeyEvent>
#include <QTest>

#include "TestForm.h"
#include "support/CampoMostrato.h"

namespace {

class EditTest : public FormTest {
protected:
  // Presses and releases a key separately, so a test can look in between.
  static void pressOnly(QWidget *control, QChar c) {
    // The key code is taken from the upper-case character, as Qt's letter key codes are. The event
    // text carries the character as typed.
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(control, &press);
  }
  static void releaseOnly(QWidget *control, QChar c) {
    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(control, &release);
  }
  std::vector<QString> visibleRects() const {
    std::vector<QString> names;
    // Names are collected of the focus rectangles that are currently visible, so a test can check
    // which field shows one.
    for (FocusRect *rect : form.findChildren<FocusRect *>())
      if (rect->isVisible()) names.push_back(rect->objectName());
    return names;
  }
};

// --- case rules ----------------------------------------------------------------------

struct CaseTyping {
  CaseRule rule;
  const char *script;
  const char *shown;
};

TEST_F(EditTest, CaseRulesRewriteTheTextAfterEachTypedChange) {
  // MaiuscoloCodice upper-cases and drops blanks, but keeps one inserted mid-text ("A B"). Only
  // unaccented letters change, so "cafè" becomes "CAFè". Maiuscolo keeps blanks. TogliSpazi drops
  // blanks but keeps case. None leaves the text as typed.
  const CaseTyping cases[] = {
      {CaseRule::MaiuscoloCodice, "abc", "ABC"},
      {CaseRule::MaiuscoloCodice, "ab ", "AB"},
      {CaseRule::MaiuscoloCodice, "a b", "AB"},  // a blank typed at the end goes at once
      {CaseRule::MaiuscoloCodice, "ab{Left} ", "A B"},
      {CaseRule::MaiuscoloCodice, " a", "A"},
      {CaseRule::MaiuscoloCodice, "cafè", "CAFè"},
      {CaseRule::Maiuscolo, "ab c ", "AB C "},
      {CaseRule::Maiuscolo, " è", " è"},
      {CaseRule::TogliSpazi, " Ab c ", "Abc"},
      {CaseRule::TogliSpazi, "Abc{Left} ", "Ab c"},
      {CaseRule::None, " ab ", " ab "},
  };
  for (const CaseTyping &c : cases) {
    form.txtCodice->setCaseRule(c.rule, CaseTiming::AfterTypedChange);
    // The text is cleared by code between cases. Under AfterTypedChange a code-set text is not
    // rewritten.
    form.txtCodice->setText(QString());
    drive::focus(form.txtCodice);
    play(form.txtCodice, QString::fromUtf8(c.script));
    EXPECT_EQ(form.txtCodice->text(), QString::fromUtf8(c.shown)) << c.script;
  }
}

TEST_F(EditTest, EachLetterIsUpperCasedAsItIsTypedOrAsItsKeyIsReleased) {
  for (CaseTiming timing : {CaseTiming::AfterTypedChange, CaseTiming::AfterKeyRelease}) {
    const bool onPress = timing == CaseTiming::AfterTypedChange;
    form.txtCodice->setCaseRule(CaseRule::MaiuscoloCodice, timing);
    form.txtCodice->setText("AB");
    drive::focus(form.txtCodice);
    play(form.txtCodice, "{End}");
    pressOnly(form.txtCodice, 'c');
    // Under AfterTypedChange the letter is upper-cased on the press. Under AfterKeyRelease "ABc"
    // shows until the release, and the trailing blank likewise waits for its release.
    EXPECT_EQ(form.txtCodice->text(), onPress ? "ABC" : "ABc");
    releaseOnly(form.txtCodice, 'c');
    EXPECT_EQ(form.txtCodice->text(), "ABC");
    pressOnly(form.txtCodice, ' ');
    EXPECT_EQ(form.txtCodice->text(), onPress ? "ABC" : "ABC ");
    releaseOnly(form.txtCodice, ' ');
    EXPECT_EQ(form.txtCodice->text(), "ABC");
  }
}

TEST_F(EditTest, CaseRuleKeepsTheCaretOrMovesItBackToTheNewEnd) {
  form.txtCodice->setCaseRule(CaseRule::MaiuscoloCodice, CaseTiming::AfterTypedChange);
  drive::focus(form.txtCodice);
  // x is typed at caret 1, giving "axbc", which is rewritten to "AXBC". The caret stays at 2,
  // after x, so y lands there too.
  play(form.txtCodice, "abc{Left}{Left}x");
  EXPECT_EQ(form.txtCodice->text(), "AXBC");
  EXPECT_EQ(form.txtCodice->cursorPosition(), 2);
  play(form.txtCodice, "y");
  EXPECT_EQ(form.txtCodice->text(), "AXYBC");

  // Text set by code keeps its blanks until the next typed change trims them.
  form.txtCodice->setText("  ab");
  // The code-set "  ab" keeps its blanks until c is typed. Then "  abc" becomes "ABC" and the
  // caret moves to the new end, 3, with no selection.
  play(form.txtCodice, "c");
  EXPECT_EQ(form.txtCodice->text(), "ABC");
  EXPECT_EQ(form.txtCodice->cursorPosition(), 3);
  EXPECT_FALSE(form.txtCodice->hasSelectedText());
}

TEST_F(EditTest, CaseRuleRepeatedOnExitOnlyWhereTheFieldSaysSo) {
  for (bool alsoOnExit : {false, true}) {
    // The rule runs only on key release, so the pasted blanks survive. They are trimmed on exit
    // only when alsoOnExit is set.
    form.txtCodice->setCaseRule(CaseRule::TogliSpazi, CaseTiming::AfterKeyRelease, alsoOnExit);
    form.txtCodice->setText(QString());
    drive::focus(form.txtCodice);
    drive::paste(form.txtCodice, " ab ");
    EXPECT_EQ(form.txtCodice->text(), " ab ") << "a paste releases no key";
    drive::focus(form.txtNote);
    EXPECT_EQ(form.txtCodice->text(), alsoOnExit ? "ab" : " ab ");
  }
}

// --- capacity ------------------------------------------------------------------------

TEST_F(EditTest, TypingPastTheCapacityIsRefused) {
  form.watch(form.txtCodice, log);
  form.txtCodice->setCapacity(3);
  drive::focus(form.txtCodice);
  // With capacity 3, d and e are refused and logged nowhere, as are f and g. Inserting at caret 1
  // is refused and leaves the caret there. Backspace removes a, and x then fits at 0.
  play(form.txtCodice, "abcde");
  EXPECT_EQ(form.txtCodice->text(), "abc");
  play(form.txtCodice, "fg");
  EXPECT_EQ(form.txtCodice->text(), "abc");
  play(form.txtCodice, "{Left}{Left}x");
  EXPECT_EQ(form.txtCodice->text(), "abc");
  EXPECT_EQ(form.txtCodice->cursorPosition(), 1);
  play(form.txtCodice, "{BS}x");
  EXPECT_EQ(form.txtCodice->text(), "xbc");
  EXPECT_EQ(log, QStringList({"txtCodice enter", "txtCodice typed:a", "txtCodice typed:ab", "txtCodice typed:abc",
                              "txtCodice typed:bc", "txtCodice typed:xbc"}));
}

TEST_F(EditTest, CapacityHoldsTogetherWithTheCaseRule) {
  form.txtCodice->setCapacity(3);
  form.txtCodice->setCaseRule(CaseRule::MaiuscoloCodice, CaseTiming::AfterTypedChange);
  drive::focus(form.txtCodice);
  // Capacity and case rule combine: d is refused after "ABC". e is refused too, the backspace
  // removes C, and f fits, giving "ABF".
  play(form.txtCodice, "abcd");
  EXPECT_EQ(form.txtCodice->text(), "ABC");
  play(form.txtCodice, "e{BS}f");
  EXPECT_EQ(form.txtCodice->text(), "ABF");
}

TEST_F(EditTest, PasteIsTakenWholeOrRefusedWhole) {
  form.txtCodice->setCapacity(4);
  drive::focus(form.txtCodice);
  // A paste is all or nothing: 5 characters exceed 4, and "de" would reach 5. "d" brings the text
  // to 4. Over a full selection, "wxyz" replaces 4 characters with 4.
  drive::paste(form.txtCodice, "abcde");
  EXPECT_EQ(form.txtCodice->text(), "");
  drive::paste(form.txtCodice, "abc");
  EXPECT_EQ(form.txtCodice->text(), "abc");
  drive::paste(form.txtCodice, "de");
  EXPECT_EQ(form.txtCodice->text(), "abc");
  drive::paste(form.txtCodice, "d");
  EXPECT_EQ(form.txtCodice->text(), "abcd");
  form.txtCodice->selectAll();
  drive::paste(form.txtCodice, "wxyz");
  EXPECT_EQ(form.txtCodice->text(), "wxyz") << "replaces the selection within the capacity";
}

struct Paste {
  KeyFilter filter;
  const char *start;  // text set by code, the caret at its end
  const char *pasted;
  const char *shown;
};

TEST_F(EditTest, PasteHoldingACharacterTheFilterRefusesIsRefusedWhole) {
  // Cifre refuses a whole paste that holds a letter or a blank. Importi takes a comma but not a
  // point. Vietati refuses "/" but takes "€". Free takes anything. Both selection filters refuse
  // any paste.
  const Paste cases[] = {
      {KeyFilter::Cifre, "", "12a", ""},
      {KeyFilter::Cifre, "9", "12a", "9"},
      {KeyFilter::Cifre, "9", "12", "912"},
      {KeyFilter::Cifre, "", " 12", ""},
      {KeyFilter::Importi, "", "1,50", "1,50"},
      {KeyFilter::Importi, "", "1.50", ""},
      {KeyFilter::Codici, "A-1", "2", "A-12"},  // what code set stays; only the paste is judged
      {KeyFilter::Date, "", "01/02/2024", "01/02/2024"},
      {KeyFilter::Vietati, "", "Ab/", ""},
      {KeyFilter::Vietati, "", "Ab€", "Ab€"},
      {KeyFilter::Free, "", "a/è<", "a/è<"},
      {KeyFilter::SelezionePicker, "MI", "TO", "MI"},
      {KeyFilter::SelezioneLista, "", "TO", ""},
  };
  form.watch(form.txtCodice, log);
  for (const Paste &c : cases) {
    form.txtCodice->setKeyFilter(c.filter);
    form.txtCodice->setText(QString::fromUtf8(c.start));
    drive::focus(form.txtCodice);
    // end(false) puts the caret at the end without selecting, so the paste appends.
    form.txtCodice->end(false);
    // The log is cleared after focusing, so the enter event and the code-set text do not count.
    log.clear();
    drive::paste(form.txtCodice, QString::fromUtf8(c.pasted));
    EXPECT_EQ(form.txtCodice->text(), QString::fromUtf8(c.shown)) << c.pasted;
    const bool taken = QString::fromUtf8(c.shown) != QString::fromUtf8(c.start);
    EXPECT_EQ(log.size(), taken ? 1 : 0) << c.pasted << ": a refused paste is no typed change";
  }

  // Over a selection, and together with the capacity.
  form.txtCodice->setKeyFilter(KeyFilter::Cifre);
  form.txtCodice->setCapacity(4);
  form.txtCodice->setText("ab");
  // "1x" holds a letter and "12345" exceeds capacity 4. Only "1234" replaces the selected "ab".
  for (const char *pasted : {"1x", "12345", "1234"}) {
    form.txtCodice->selectAll();
    drive::paste(form.txtCodice, pasted);
  }
  EXPECT_EQ(form.txtCodice->text(), "1234") << "only the last paste is digits within the capacity";
}

TEST_F(EditTest, TextSetByCodeIsNeverCut) {
  form.txtCodice->setCapacity(3);
  // The code-set text stays at 6 characters past capacity 3. Typing g is refused, Backspace is
  // allowed, and leaving does not cut.
  form.txtCodice->setText("abcdef");
  EXPECT_EQ(form.txtCodice->text(), "abcdef");
  drive::focus(form.txtCodice);
  play(form.txtCodice, "{End}g");
  EXPECT_EQ(form.txtCodice->text(), "abcdef");
  play(form.txtCodice, "{BS}");
  EXPECT_EQ(form.txtCodice->text(), "abcde") << "shortening an over-long text is allowed";
  drive::focus(form.txtNote);
  EXPECT_EQ(form.txtCodice->text(), "abcde");
}

// A text set by code that is wider than its field shows from its beginning, also where
// the field showed the end of the text before; typing still follows the caret, the field
// the person leaves shows its beginning again, and the caret is back where it was when
// the field is entered again.
TEST_F(EditTest, TextSetByCodeWiderThanTheFieldShowsItsBeginning) {
  const CampoMostrato codice{form.txtCodice};
  // Any text wider than the field will do; the assertion below makes sure of that.
  const QString lungo = QStringLiteral("BNCNCL75C12D704F RSSMRA80A01H501U");
  form.txtCodice->setText(lungo);
  ASSERT_FALSE(codice.intero()) << "the text must be wider than the field";
  EXPECT_TRUE(codice.inizio());

  drive::focus(form.txtCodice);
  play(form.txtCodice, "{End}X");
  EXPECT_EQ(form.txtCodice->text(), lungo + "X");
  // After End and X, the caret is at lungo.size() + 1, the end of the longer text.
  EXPECT_EQ(form.txtCodice->cursorPosition(), lungo.size() + 1);
  drive::focus(form.txtNote);
  EXPECT_TRUE(codice.inizio()) << "a field the person leaves shows its beginning";
  // Setting the focus by code, rather than by click or Tab, puts the caret back where typing
  // stopped, so Y follows X.
  form.txtCodice->setFocus();  // code sends the person back, as after a warning
  play(form.txtCodice, "Y");
  EXPECT_EQ(form.txtCodice->text(), lungo + "XY") << "typing goes on where the person stopped";
  drive::focus(form.txtNote);
  EXPECT_TRUE(codice.inizio());
  // The same text set again fires nothing, and the field still shows its beginning.
  form.txtCodice->setText(lungo);
  EXPECT_TRUE(codice.inizio());
}

// --- change notions, enter and exit ----------------------------------------------------

TEST_F(EditTest, TypedChangeFollowsUserEditsAndCommittedChangeTheirCommit) {
  form.watch(form.txtCodice, log);
  int keyUps = 0;
  form.txtCodice->onKeyUp = [&keyUps](KeyEvent &) { ++keyUps; };

  drive::focus(form.txtCodice);
  // Each key counts a key-up, Enter included: a and b give 2, Enter gives 3, Enter and c give 5.
  play(form.txtCodice, "ab");
  EXPECT_EQ(keyUps, 2);
  play(form.txtCodice, "{Enter}");
  EXPECT_EQ(keyUps, 3);
  play(form.txtCodice, "{Enter}c");
  EXPECT_EQ(keyUps, 5);
  drive::press(form.txtCodice, Qt::Key_Tab);
  // The first Enter commits "ab". The second Enter commits nothing, because the text is unchanged.
  // Tab then commits "abc" before the exit.
  EXPECT_EQ(log, QStringList({"txtCodice enter", "txtCodice typed:a", "txtCodice typed:ab",
                              "txtCodice change:ab", "txtCodice typed:abc", "txtCodice change:abc",
                              "txtCodice exit:abc"}));

  log.clear();
  form.txtCodice->setText("abc");
  EXPECT_EQ(log, QStringList()) << "an equal text fires nothing";
  form.txtCodice->setText("x");
  // setText("x") fires a change, while setTextQuietly fires nothing.
  form.txtCodice->setTextQuietly("y");
  EXPECT_EQ(log, QStringList({"txtCodice change:x"}));
}

TEST_F(EditTest, CodeReplacingAnUncommittedTypedTextFiresTheCommittedChange) {
  form.watch(form.txtCodice, log);
  drive::focus(form.txtCodice);
  play(form.txtCodice, "x");
  // The typed "x" was never committed, so replacing it by code fires change with the empty text.
  form.txtCodice->setText(QString());
  EXPECT_EQ(log, QStringList({"txtCodice enter", "txtCodice typed:x", "txtCodice change:"}));
}

TEST_F(EditTest, LeavingCommitsOnlyAChangedText) {
  form.watch(form.txtCodice, log);
  form.watch(form.txtNote, log);
  drive::focus(form.txtCodice);
  drive::focus(form.txtNote);
  // Typing a and then deleting it returns txtNote to its text at entry, so its exit carries no
  // change.
  play(form.txtNote, "a{BS}");
  drive::focus(form.txtCodice);
  EXPECT_EQ(log, QStringList({"txtCodice enter", "txtCodice exit:", "txtNote enter", "txtNote typed:a",
                              "txtNote typed:", "txtNote exit:", "txtCodice enter"}));
}

TEST_F(EditTest, FocusRectangleIsVisibleOnlyAroundTheFocusedField) {
  ASSERT_NE(form.findChild<FocusRect *>("effCodice"), nullptr);
  ASSERT_NE(form.findChild<FocusRect *>("effProv"), nullptr);
  EXPECT_EQ(form.txtCodice->focusRect()->objectName(), "effCodice");
  EXPECT_EQ(form.txtProv->edit()->focusRect()->objectName(), "effProv");
  EXPECT_EQ(visibleRects(), std::vector<QString>());

  drive::focus(form.txtCodice);
  EXPECT_EQ(visibleRects(), std::vector<QString>{"effCodice"});
  // The rectangle is the field's geometry grown by 4 pixels on each side.
  EXPECT_EQ(form.txtCodice->focusRect()->geometry(), form.txtCodice->geometry().adjusted(-4, -4, 4, 4));
  // Tab order runs Codice, Importo, Prov, Note and then the check box. The check box has no
  // rectangle, so none shows.
  for (const char *next : {"effImporto", "effProv", "effNote"}) {
    drive::press(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(visibleRects(), std::vector<QString>{next});
  }
  EXPECT_EQ(form.txtProv->edit()->focusRect()->geometry(), form.txtProv->geometry().adjusted(-4, -4, 4, 4));
  drive::press(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(form.chkAttivo->hasFocus());
  EXPECT_EQ(visibleRects(), std::vector<QString>());
}

TEST_F(EditTest, FocusMovedWhileTheFormIsInactiveStillLeavesTheField) {
  // A picker dialog writes its choice and sends the focus on while its owner waits.
  form.watch(form.txtCodice, log);
  form.watch(form.txtNote, log);
  drive::focus(form.txtCodice);
  TestForm dialog;
  drive::activate(&dialog);
  // Activating another window does not leave the field: the rectangle stays and no exit is logged.
  EXPECT_EQ(visibleRects(), std::vector<QString>{"effCodice"}) << "another window is no exit";
  form.txtCodice->setText("MI");
  form.txtNote->setFocus();
  dialog.close();
  drive::activate(&form);
  EXPECT_TRUE(form.txtNote->hasFocus());
  EXPECT_EQ(visibleRects(), std::vector<QString>{"effNote"});
  // After reactivation the log shows the code-set change, then Codice's exit, then Note's entry.
  EXPECT_EQ(log, QStringList({"txtCodice enter", "txtCodice change:MI", "txtCodice exit:MI",
                              "txtNote enter"}));
}

// --- exit fix-ups ----------------------------------------------------------------------

struct FixUpCase {
  const char *name;
  ExitFixUp fixUp;
  const char *typed;
  const char *shown;
};

TEST_F(EditTest, NumericFieldsAreFixedUpWhenTheyLoseTheFocus) {
  // FixUpImporto keeps at most 4 decimals and shows at least 2 ("12" becomes "12,00", "1,23456"
  // becomes "1,2346"), and gives 0,00 for bad or empty input. An empty second argument leaves
  // blanks empty. FixUpNumero drops trailing zeros ("2,50" becomes "2,5"). FixUpIntero rounds (7,5
  // to 8, 7,4 to 7) and fills empty input with its argument.
  const FixUpCase cases[] = {
      {"importo", FixUpImporto(4, "0,00", "0,00"), "12", "12,00"},
      {"importo", FixUpImporto(4, "0,00", "0,00"), "12,5", "12,50"},
      {"importo", FixUpImporto(4, "0,00", "0,00"), "1,23456", "1,2346"},
      {"importo", FixUpImporto(4, "0,00", "0,00"), "abc", "0,00"},
      {"importo", FixUpImporto(4, "0,00", "0,00"), "1,2,3", "0,00"},
      {"importo", FixUpImporto(4, "0,00", "0,00"), "", "0,00"},
      {"importo", FixUpImporto(4, "0,00", "0,00"), "  ", "0,00"},
      {"riga", FixUpImporto(4, "", "0,00"), "  ", ""},
      {"numero", FixUpNumero(""), "", ""},
      {"numero", FixUpNumero(""), "3", "3"},
      {"numero", FixUpNumero(""), "2,50", "2,5"},
      {"numero", FixUpNumero(""), "x", ""},
      {"intero", FixUpIntero("0"), "", "0"},
      {"intero", FixUpIntero("0"), "7,5", "8"},
      {"intero", FixUpIntero("0"), "7,4", "7"},
      {"intero", FixUpIntero("1"), "", "1"},
  };
  for (const FixUpCase &c : cases) {
    form.txtImporto->setExitFixUp(c.fixUp);
    // The field is cleared quietly, so no change from the previous case leaks in.
    form.txtImporto->setTextQuietly(QString());
    drive::focus(form.txtImporto);
    play(form.txtImporto, c.typed);
    drive::press(form.txtImporto, Qt::Key_Tab);
    EXPECT_EQ(form.txtImporto->text(), c.shown) << c.name << " '" << c.typed << "'";
  }
}

// A click into a field that holds only its default selects it, so typing replaces it
// (Tab does the same through Qt); any other text keeps the caret where the click put it.
TEST_F(EditTest, AClickIntoAFieldHoldingOnlyItsDefaultSelectsIt) {
  const struct {
    const char *name;
    ExitFixUp fixUp;
    const char *start, *shown;
  } cases[] = {
      {"amount", FixUpImporto(4, "0,00", "0,00"), "0,00", "12"},
      {"line amount", FixUpImporto(4, "", "0,00"), "0,00", "12"},
      {"whole number", FixUpIntero("0"), "0", "12"},
      {"amount with a value", FixUpImporto(4, "0,00", "0,00"), "5,00", "125,00"},
      {"no fix-up", nullptr, "0", "120"},
  };
  for (const auto &c : cases) {
    drive::focus(form.txtNote);
    form.txtImporto->setExitFixUp(c.fixUp);
    form.txtImporto->setText(c.start);
    QTest::mouseClick(form.txtImporto, Qt::LeftButton, Qt::NoModifier, QPoint(2, form.txtImporto->height() / 2));
    ASSERT_TRUE(form.txtImporto->hasFocus()) << c.name;
    drive::type(form.txtImporto, "12");
    EXPECT_EQ(form.txtImporto->text(), c.shown) << c.name;
  }
}

// Typed halves round half away from zero on their decimal digits, in a field of two
// decimals and in one of four, whatever binary form the typed number has.
TEST_F(EditTest, AmountFieldsRoundTypedHalvesAwayFromZero) {
  struct Half {
    int decimals;
    const char *typed, *shown;
  };
  // 1,005 and 2,675 lie just below the half in binary, yet they round up; -2,675 goes to -2,68.
  // ",00035" gains its leading zero. 0,00004 rounds to zero and shows as "0,00". 1E999 exceeds the
  // double range and gives "0,00".
  const Half cases[] = {
      {2, "1,005", "1,01"},     {2, "2,675", "2,68"},    {2, "8,325", "8,33"},
      {2, "0,145", "0,15"},     {2, "0,585", "0,59"},    {2, "-2,675", "-2,68"},
      {2, "1,004999", "1,00"},  {4, "2,00005", "2,0001"}, {4, ",00035", "0,0004"},
      {4, "0,00004", "0,00"},   {4, "1,23455", "1,2346"}, {4, "-3", "-3,00"},
      {2, "1E999", "0,00"},
  };
  for (const Half &c : cases) {
    form.txtImporto->setExitFixUp(FixUpImporto(c.decimals, "", "0,00"));
    form.txtImporto->setTextQuietly(QString());
    drive::focus(form.txtImporto);
    play(form.txtImporto, c.typed);
    drive::press(form.txtImporto, Qt::Key_Tab);
    EXPECT_EQ(form.txtImporto->text(), c.shown) << c.typed << " at " << c.decimals;
  }
}

TEST_F(EditTest, ExitHidesTheRectangleThenFixesUpThenCommitsOnce) {
  form.watch(form.txtImporto, log);
  bool rectVisibleDuringFixUp = true;
  const ExitFixUp importo = FixUpImporto(4, "0,00", "0,00");
  // The fix-up records whether the rectangle was still visible while it ran.
  form.txtImporto->setExitFixUp([&](const QString &text) {
    rectVisibleDuringFixUp = form.txtImporto->focusRect()->isVisible();
    return importo(text);
  });
  // Importi lets a second comma through while typing, so "1,2,3" reaches exit, where the fix-up
  // turns it into 0,00 with one change.
  form.txtImporto->setKeyFilter(KeyFilter::Importi);
  drive::focus(form.txtImporto);
  play(form.txtImporto, "1,2,3");
  drive::focus(form.txtNote);
  EXPECT_FALSE(rectVisibleDuringFixUp);
  EXPECT_EQ(log, QStringList({"txtImporto enter", "txtImporto typed:1", "txtImporto typed:1,",
                              "txtImporto typed:1,2", "txtImporto typed:1,2,", "txtImporto typed:1,2,3",
                              "txtImporto change:0,00", "txtImporto exit:0,00"}));
}

TEST_F(EditTest, CommitFocusedFieldRunsTheExitRulesWithoutMovingTheFocusToAControl) {
  form.watch(form.txtImporto, log);
  form.watch(form.txtNote, log);
  form.txtImporto->setExitFixUp(FixUpImporto(4, "0,00", "0,00"));
  drive::focus(form.txtImporto);
  play(form.txtImporto, "12");
  // The commit runs fix-up, change and exit, and hides the rectangle. No widget keeps the focus
  // afterwards.
  form.commitFocusedField();
  EXPECT_EQ(form.txtImporto->text(), "12,00");
  EXPECT_EQ(visibleRects(), std::vector<QString>());
  for (QWidget *control : form.findChildren<QWidget *>())
    EXPECT_FALSE(control->hasFocus()) << control->objectName().toStdString();
  // A second commit finds no entered field and logs nothing more.
  form.commitFocusedField();
  EXPECT_EQ(log, QStringList({"txtImporto enter", "txtImporto typed:1", "txtImporto typed:12",
                              "txtImporto change:12,00", "txtImporto exit:12,00"}));

  // The next click or Tab enters a field afresh.
  drive::focus(form.txtImporto);
  EXPECT_EQ(log.last(), "txtImporto enter");
}

TEST_F(EditTest, CommitFocusedFieldLeavesTheFieldsOfOtherWindowsAlone) {
  auto *dialog = new TestForm;
  // Qt::Window makes the child a separate window, whose entered field the form's commit must not
  // touch.
  dialog->setParent(&form, Qt::Window);
  dialog->watch(dialog->txtNote, log);
  drive::focus(dialog->txtNote);
  form.commitFocusedField();
  EXPECT_TRUE(dialog->txtNote->isEntered());
  EXPECT_EQ(log, QStringList({"txtNote enter"}));
}

// --- picker fields ---------------------------------------------------------------------

struct PickerKeys {
  bool arrowsOpen;
  const char *script;
  int opened;
  const char *shown;
  const char *keyTexts;  // what each opening saw as the key's character, in brackets
};

TEST_F(EditTest, PickerFieldOpensItsPickerForEveryKeyButTheEditingOnes) {
  // Character keys open the picker and pass their character. F2 and Down open it with empty text.
  // Left and Right open it only when arrowsOpen is set, and Shift alone does nothing. Backspace
  // and Delete clear the field without opening it.
  const PickerKeys cases[] = {
      {false, "a", 1, "MI", "[a]"},
      {false, "{F2}{Down}1", 3, "MI", "[][][1]"},
      {false, "{Left}{Right}", 0, "MI", ""},
      {true, "{Left}{Right}", 2, "MI", "[][]"},
      {false, "{Shift}", 0, "MI", ""},
      {false, "{BS}", 0, "", ""},
      {false, "{Left}{Del}", 0, "", ""},
  };
  for (const PickerKeys &c : cases) {
    int opened = 0;
    QString keyTexts;
    form.txtCodice->setKeyFilter(KeyFilter::SelezionePicker);
    form.txtCodice->setPicker(
        [&] {
          ++opened;
          keyTexts += "[" + form.txtCodice->pickerKeyText() + "]";
        },
        c.arrowsOpen);
    form.txtCodice->setText("MI");
    drive::focus(form.txtCodice);
    play(form.txtCodice, c.script);
    EXPECT_EQ(opened, c.opened) << c.script;
    EXPECT_EQ(form.txtCodice->text(), c.shown) << c.script;
    EXPECT_EQ(keyTexts, c.keyTexts) << c.script;
    // pickerKeyText is filled only while the picker runs and is empty afterwards.
    EXPECT_EQ(form.txtCodice->pickerKeyText(), "") << "only while the picker opens";
  }
}

TEST_F(EditTest, PickerWritesItsChoiceIntoTheField) {
  form.watch(form.txtCodice, log);
  form.txtCodice->setKeyFilter(KeyFilter::SelezionePicker);
  form.txtCodice->setPicker([this] { form.txtCodice->setText("TO"); });
  drive::focus(form.txtCodice);
  play(form.txtCodice, "x");
  EXPECT_EQ(form.txtCodice->text(), "TO");
  play(form.txtCodice, "{BS}");
  // The x itself is not inserted; the picker's setText gives change:TO, and Backspace clears it
  // with change:"" and no typed event.
  EXPECT_EQ(log, QStringList({"txtCodice enter", "txtCodice change:TO", "txtCodice change:"}));
}

}  // namespace
