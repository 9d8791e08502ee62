// Key filters, the Enter chain and Tab, typed into a field of a shown form; the key
// events fields hand to their handlers.
#include <QClipboard>
#include <QKeyEvent>

#include "TestForm.h"

namespace {

class KeyFilterTest : public FormTest {};

// One case of typed input: the filter set on the field, the text placed by code, the script typed,
// and the text the field must hold afterwards.
struct Typing {
  KeyFilter filter;
  const char *start;   // text set by code before typing
  const char *script;  // typed; {Key} presses a key
  const char *shown;
};

// Editing keys move the caret and delete whatever the filter is. For example, Cifre with
// "12{Left}{BS}3": typing gives "12" with the caret at the end, Left puts it between 1 and 2,
// Backspace removes the 1 and leaves "2" with the caret in front, and 3 is typed there, giving
// "32".
TEST_F(KeyFilterTest, EachFilterLetsOnlyItsCharactersAndTheEditingKeysThrough) {
  // The Vietati case on "ab" runs Home, Del (text "b"), End, Backspace (text empty), then x,
  // giving "x". The forbidden-character filter still lets the editing keys work.
  const Typing cases[] = {
      {KeyFilter::Cifre, "", "1a2", "12"},
      {KeyFilter::Cifre, "", "12{Left}{BS}3", "32"},
      {KeyFilter::Cifre, "", "123{Left}{Left}{Del}4", "143"},
      {KeyFilter::Cifre, "", "12{Left}{Right}3", "123"},
      {KeyFilter::Cifre, "", "12{Home}3", "312"},
      {KeyFilter::Cifre, "", "12{Left}{Left}{End}3", "123"},
      {KeyFilter::Cifre, "", "1{Up}2{Down}3{PgUp}{Esc}{F2}", "123"},
      {KeyFilter::Cifre, "", "1 ,.-+2", "12"},
      {KeyFilter::Importi, "", "1,2,3", "1,2,3"},
      {KeyFilter::Importi, "", "1.2-a,", "12,"},
      {KeyFilter::Codici, "", "aZ09-_ è/", "aZ09"},
      {KeyFilter::Lettere, "", "aZ09 èÀßx", "aZx"},
      {KeyFilter::Date, "", "01/02-2024a.", "01/022024"},
      {KeyFilter::Free, "", "è&/ ab", "è&/ ab"},
      {KeyFilter::Vietati, "", "ÈAé&/<>£°b", "Ab"},
      {KeyFilter::Vietati, "", "Ãß#%€ãåÆØÝ×÷", "Ãß#%€ãåÆØÝ×÷"},
      {KeyFilter::Vietati, "", "àäçñöùüÇÑÖ", ""},
      {KeyFilter::Vietati, "ab", "{Home}{Del}{End}{BS}x", "x"},
      {KeyFilter::VietatiSenzaGradi, "", "°&è/", "°"},
      {KeyFilter::VietatiSenzaE, "", "&°è/", "&"},
  };
  // Every case sets the filter and the starting text again, so no text from the previous case
  // carries over into the next one.
  for (const Typing &c : cases) {
    form.txtNote->setKeyFilter(c.filter);
    form.txtNote->setText(QString::fromUtf8(c.start));
    drive::focus(form.txtNote);
    // play types each plain character of the script and presses the key named inside each pair of
    // braces.
    play(form.txtNote, QString::fromUtf8(c.script));
    // The message names the script and the filter's number, so a failing case can be told apart
    // from the others.
    EXPECT_EQ(form.txtNote->text(), QString::fromUtf8(c.shown)) << c.script << " filter " << int(c.filter);
  }
}

// A key filter decides which characters enter the text, never whether an editing
// shortcut works: select all, copy, cut, paste, undo, Home, End and Shift with them.
TEST_F(KeyFilterTest, EditingShortcutsWorkWhateverTheFilter) {
  // Like Typing, with one more field: the clipboard text set before the script runs.
  const struct {
    KeyFilter filter;
    const char *start, *clipboard, *script, *shown;
  } cases[] = {
      {KeyFilter::Importi, "6,50", "", "{^A}7,25", "7,25"},
      {KeyFilter::Cifre, "12", "", "{^A}3", "3"},
      {KeyFilter::Codici, "AB1", "", "{^A}{^C}{End}{^V}", "AB1AB1"},
      {KeyFilter::Lettere, "ab", "", "{^A}{^X}", ""},
      {KeyFilter::Lettere, "ab", "", "{^A}{^X}{^Z}", "ab"},
      {KeyFilter::Date, "01/02/2025", "", "{Home}3", "301/02/2025"},
      {KeyFilter::Cifre, "123", "", "{S-Home}4", "4"},
      {KeyFilter::Cifre, "123", "", "{S-Left}4", "124"},
      {KeyFilter::Importi, "12", "", "{Home}{S-End}9", "9"},
      {KeyFilter::Importi, "12", "3,5", "{End}{^V}", "123,5"},
      {KeyFilter::Vietati, "ab", "", "{^A}x", "x"},
      // A paste holding a character the filter refuses is still refused whole.
      {KeyFilter::Importi, "12", "-5", "{^A}{^V}", "12"},
      {KeyFilter::Cifre, "12", "3,5", "{End}{^V}", "12"},
  };
  for (const auto &c : cases) {
    form.txtNote->setKeyFilter(c.filter);
    form.txtNote->setText(QString::fromUtf8(c.start));
    // The clipboard is replaced in every case, so nothing copied in an earlier case can be pasted
    // by a later one.
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    drive::focus(form.txtNote);
    // Puts the caret at the end with nothing selected. With Cifre on "123", {S-Left} then selects
    // only the 3, and typing 4 replaces it, giving "124".
    form.txtNote->end(false);
    play(form.txtNote, QString::fromUtf8(c.script));
    // For the refused pastes, Importi with "-5" after select-all leaves "12". The refused paste
    // does not replace the selection either.
    EXPECT_EQ(form.txtNote->text(), QString::fromUtf8(c.shown)) << c.script << " filter " << int(c.filter);
  }
}

// A value chosen in a picker can be selected and copied without opening the picker.
TEST_F(KeyFilterTest, PickerFieldsLetTheirTextBeSelectedAndCopied) {
  int opened = 0;
  form.txtNote->setKeyFilter(KeyFilter::SelezionePicker);
  // The callback counts how many times the picker opens.
  form.txtNote->setPicker([&opened] { ++opened; }, true);
  form.txtNote->setText("01/02/2025");
  drive::focus(form.txtNote);
  // Select all, copy, Home, Shift+End and End must neither open the picker nor change the text.
  play(form.txtNote, "{^A}{^C}{Home}{S-End}{End}");
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(QApplication::clipboard()->text(), "01/02/2025");
  EXPECT_EQ(form.txtNote->text(), "01/02/2025");
  // A printable character typed into the picker field opens the picker once.
  play(form.txtNote, "x");
  EXPECT_EQ(opened, 1);
}

// onKeyDown receives only the keys the field's filter lets through. Each case lists, in order, the
// virtual key codes the handler must see.
TEST_F(KeyFilterTest, RefusedKeysNeverReachTheFormsHandler) {
  struct Seen {
    KeyFilter filter;
    const char *script;
    std::vector<quint16> keys;
  };
  // With Cifre, arrows up and down, Esc, F2, Enter and Shift never reach the handler, while Left,
  // Right, Backspace and Delete do. Lettere lets Home, Left and End through but not Enter. Vietati
  // passes Enter and F2 as well.
  const Seen cases[] = {
      {KeyFilter::Cifre, "{Up}{Down}{Esc}{F2}{Enter}{Shift}", {}},
      {KeyFilter::Cifre, "{Left}{Right}{BS}{Del}", {vk::Left, vk::Right, vk::Backspace, vk::Delete}},
      {KeyFilter::Lettere, "{Home}{Enter}{Left}{End}", {vk::Home, vk::Left, vk::End}},
      // Keys without a character pass the forbidden-character filter and the free field.
      {KeyFilter::Vietati, "{Home}{Enter}{F2}", {vk::Home, vk::Enter, quint16(vk::F1 + 1)}},
      {KeyFilter::Free, "{Up}{Esc}{Shift}", {vk::Up, vk::Escape, vk::Shift}},
  };
  for (const Seen &c : cases) {
    // The vector is new for each case, and the handler is replaced in each case, so the codes seen
    // under one filter never mix with another's.
    std::vector<quint16> seen;
    form.txtNote->setKeyFilter(c.filter);
    form.txtNote->onKeyDown = [&seen](KeyEvent &key) { seen.push_back(key.key); };
    drive::focus(form.txtNote);
    play(form.txtNote, c.script);
    EXPECT_EQ(seen, c.keys) << c.script;
  }
}

TEST_F(KeyFilterTest, TabMovesAlongTheTabOrderWhateverTheFilter) {
  int pickers = 0;
  form.txtImporto->setPicker([&pickers] { ++pickers; });
  // Both picker filters are included, so a Tab never opens the picker.
  for (KeyFilter filter : {KeyFilter::Free, KeyFilter::Cifre, KeyFilter::Importi, KeyFilter::Codici,
                           KeyFilter::Lettere, KeyFilter::Date, KeyFilter::Vietati, KeyFilter::SelezionePicker,
                           KeyFilter::SelezioneLista}) {
    form.txtImporto->setKeyFilter(filter);
    drive::focus(form.txtImporto);
    drive::press(form.txtImporto, Qt::Key_Tab);
    // txtProv takes focus through its inner edit control, not through the field itself.
    EXPECT_TRUE(form.txtProv->edit()->hasFocus()) << int(filter);
    // Shift+Tab goes to whichever widget holds focus after the Tab, and it must land back on
    // txtImporto.
    drive::press(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(form.txtImporto->hasFocus()) << int(filter);
  }
  EXPECT_EQ(pickers, 0);
}

TEST_F(KeyFilterTest, EnterMovesToTheSuccessorAndNothingElseRuns) {
  int pickers = 0;
  form.txtImporto->setPicker([&pickers] { ++pickers; });
  // The successor of a field is the widget that Enter moves to.
  form.txtImporto->setSuccessor(form.cmdSalva);
  for (KeyFilter filter : {KeyFilter::Free, KeyFilter::Cifre, KeyFilter::Vietati, KeyFilter::SelezionePicker,
                           KeyFilter::SelezioneLista}) {
    int handled = 0;
    form.txtImporto->setKeyFilter(filter);
    form.txtImporto->setText("12");
    form.txtImporto->onKeyDown = [&handled](KeyEvent &) { ++handled; };
    drive::focus(form.txtImporto);
    drive::press(form.txtImporto, Qt::Key_Return);
    EXPECT_TRUE(form.cmdSalva->hasFocus()) << int(filter);
    // With a successor set, Enter never reaches onKeyDown, even under Vietati, which hands Enter
    // to the handler in the previous test. The text also stays "12".
    EXPECT_EQ(handled, 0) << int(filter);
    EXPECT_EQ(form.txtImporto->text(), "12") << int(filter);
  }
  EXPECT_EQ(pickers, 0);

  // The chains cycle through the fields.
  form.txtCodice->setSuccessor(form.txtNote);
  // The two fields name each other, so Enter moves focus back and forth between them.
  form.txtNote->setSuccessor(form.txtCodice);
  drive::focus(form.txtCodice);
  drive::press(form.txtCodice, Qt::Key_Return);
  EXPECT_TRUE(form.txtNote->hasFocus());
  // The keypad Enter follows the chain the same way as Return.
  drive::press(form.txtNote, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(form.txtCodice->hasFocus());
}

// onKeyDown may rewrite key.ch, and the field then types the rewritten character: "1.5" becomes
// "1,5".
TEST_F(KeyFilterTest, HandlerReplacingTheCharacterTypesTheReplacement) {
  form.txtNote->onKeyDown = [](KeyEvent &key) {
    if (key.ch == u'.') key.ch = u',';
  };
  drive::focus(form.txtNote);
  play(form.txtNote, "1.5");
  EXPECT_EQ(form.txtNote->text(), "1,5");
}

// Checks the size of each set and which character each variant lets through.
TEST(CaratteriVietati, HoldExactlyTheForbiddenSetAndItsTwoVariants) {
  struct Variant {
    KeyFilter filter;
    int size;
    char16_t allowed;  // the one character of the full set the variant lets through
  };
  for (const Variant v : {Variant{KeyFilter::Vietati, 51, 0}, Variant{KeyFilter::VietatiSenzaGradi, 50, u'°'},
                          Variant{KeyFilter::VietatiSenzaE, 50, u'&'}}) {
    int count = 0;
    // The counter is char32_t because a char16_t can never exceed 0xFFFF, so the loop would never
    // end. All 65536 code units are tried, and Vietati must refuse exactly 51 of them.
    for (char32_t ch = 0; ch <= 0xFFFF; ++ch) count += CaratteriVietati(char16_t(ch), v.filter) ? 1 : 0;
    EXPECT_EQ(count, v.size) << int(v.filter);
    // Vietati allows no extra character, so its zero skips this check.
    if (v.allowed) {
      EXPECT_FALSE(CaratteriVietati(v.allowed, v.filter));
    }
  }
  // These must be refused by the single-argument form.
  for (char16_t ch : {u'&', u'/', u'<', u'>', char16_t(0x80), u'£', u'°', u'À', u'Ü', u'ç', u'ü'})
    EXPECT_TRUE(CaratteriVietati(ch)) << int(ch);
  // Accented and symbol characters that lie outside the set.
  for (char16_t ch : {u'€', u'Ã', u'Å', u'Æ', u'Õ', u'Ø', u'Ý', u'ß', u'ã', u'ÿ', u'×', u'÷', u'#', u'%'})
    EXPECT_FALSE(CaratteriVietati(ch)) << int(ch);
}

// One Qt key press and the KeyEvent it must become.
struct QtKey {
  int key;
  const char *text;
  Qt::KeyboardModifiers modifiers;  // the keyboard state with the key
  // In every case exactly one of the expected code and character is nonzero: character keys give a
  // character with no code, and other keys give a code with no character.
  quint16 code;
  char16_t ch;
};

// Return and keypad Enter both give vk::Enter, AltGr gives vk::Alt, and a key Qt does not know
// still yields its typed character, as the euro sign shows.
TEST(KeyEventFromQt, GivesTheVirtualKeyCodeOrTheCharacter) {
  const QtKey cases[] = {
      {Qt::Key_A, "a", Qt::NoModifier, 0, u'a'},
      {Qt::Key_A, "A", Qt::ShiftModifier, 0, u'A'},
      {Qt::Key_1, "1", Qt::KeypadModifier, 0, u'1'},
      {Qt::Key_Space, " ", Qt::NoModifier, 0, u' '},
      {Qt::Key_unknown, "€", Qt::NoModifier, 0, u'€'},
      {Qt::Key_Egrave, "è", Qt::NoModifier, 0, u'è'},
      {Qt::Key_Return, "\r", Qt::NoModifier, vk::Enter, 0},
      {Qt::Key_Enter, "\r", Qt::KeypadModifier, vk::Enter, 0},
      {Qt::Key_Backspace, "\b", Qt::NoModifier, vk::Backspace, 0},
      {Qt::Key_Delete, "\x7f", Qt::NoModifier, vk::Delete, 0},
      {Qt::Key_Tab, "\t", Qt::NoModifier, vk::Tab, 0},
      {Qt::Key_Escape, "\x1b", Qt::NoModifier, vk::Escape, 0},
      {Qt::Key_Left, "", Qt::NoModifier, vk::Left, 0},
      {Qt::Key_Right, "", Qt::NoModifier, vk::Right, 0},
      {Qt::Key_Up, "", Qt::NoModifier, vk::Up, 0},
      {Qt::Key_Down, "", Qt::NoModifier, vk::Down, 0},
      {Qt::Key_Home, "", Qt::NoModifier, vk::Home, 0},
      {Qt::Key_End, "", Qt::NoModifier, vk::End, 0},
      {Qt::Key_PageDown, "", Qt::NoModifier, vk::PageDown, 0},
      {Qt::Key_Insert, "", Qt::NoModifier, vk::Insert, 0},
      {Qt::Key_F1, "", Qt::NoModifier, vk::F1, 0},
      {Qt::Key_F12, "", Qt::NoModifier, 123, 0},
      {Qt::Key_Shift, "", Qt::ShiftModifier, vk::Shift, 0},
      {Qt::Key_Control, "", Qt::ControlModifier, vk::Control, 0},
      {Qt::Key_Alt, "", Qt::AltModifier, vk::Alt, 0},
      {Qt::Key_AltGr, "", Qt::NoModifier, vk::Alt, 0},
  };
  for (const QtKey &c : cases) {
    // The Qt event carries both the key and its text, so fromQt can be checked against each of
    // them.
    const QKeyEvent qt(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
    const KeyEvent event = KeyEvent::fromQt(qt);
    EXPECT_EQ(event.key, c.code) << std::hex << c.key;
    EXPECT_EQ(int(event.ch), int(c.ch)) << std::hex << c.key;
    // No key in the table is discarded on conversion.
    EXPECT_FALSE(event.discarded()) << std::hex << c.key;
  }
  // This event has no text, so only the modifier is copied into the shift field.
  const QKeyEvent shiftEnd(QEvent::KeyPress, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(KeyEvent::fromQt(shiftEnd).shift, Qt::ShiftModifier);
}

}  // namespace
