// The combo field: its item index, the combo rule on entering and the choice of an item.
#include "TestForm.h"

namespace {

class ComboEditTest : public FormTest {
protected:
  // The inner edit of the combo is watched, so the log records its enter, exit, typed and change
  // events.
  ComboEditTest() { form.watch(form.txtProv->edit(), log); }
  ComboEdit &combo() { return *form.txtProv; }
};

TEST_F(ComboEditTest, ItemIndexMinusOneKeepsTheText) {
  combo().setItemIndex(1);
  EXPECT_EQ(combo().text(), "RM");
  // An index of -1 deselects without clearing the text, and new items also leave the text alone.
  // Only the two text changes reach the log.
  combo().setItemIndex(-1);
  EXPECT_EQ(combo().itemIndex(), -1);
  EXPECT_EQ(combo().text(), "RM");
  combo().setText("Lodi");
  combo().setItemIndex(-1);
  EXPECT_EQ(combo().text(), "Lodi");
  combo().setItems({"BG", "BS"});
  EXPECT_EQ(combo().text(), "Lodi");
  EXPECT_EQ(log, QStringList({"txtProv change:RM", "txtProv change:Lodi"}));
}

TEST_F(ComboEditTest, EnteringTheFieldSelectsNoItemAndKeepsTheText) {
  // The field is entered once by Tab from txtImporto and once by direct focus.
  for (bool byTab : {true, false}) {
    combo().setItemIndex(2);
    if (byTab) {
      drive::focus(form.txtImporto);
      drive::press(form.txtImporto, Qt::Key_Tab);
    } else {
      drive::focus(&combo());
    }
    EXPECT_TRUE(combo().edit()->hasFocus());
    // Entering resets the index to -1 while "TO" stays shown, so the popup below opens with
    // nothing selected.
    EXPECT_EQ(combo().itemIndex(), -1);
    EXPECT_EQ(combo().text(), "TO");
    combo().showPopup();
    EXPECT_FALSE(combo().view()->selectionModel()->hasSelection()) << "the list opens with no item selected";
    combo().hidePopup();
    EXPECT_EQ(combo().text(), "TO");
    drive::focus(form.txtNote);
  }
  // Only one change:TO is logged, because the second setItemIndex(2) writes the same text and
  // fires nothing.
  EXPECT_EQ(log, QStringList({"txtProv change:TO", "txtProv enter", "txtProv exit:TO", "txtProv enter",
                              "txtProv exit:TO"}));
}

TEST_F(ComboEditTest, ChoosingAnItemWritesItAndCommitsEvenWhenItIsTheShownOne) {
  combo().setText("RM");
  drive::focus(&combo());
  // Item 1 is RM, the text already shown, yet the choice still logs a change:RM commit.
  drive::choose(&combo(), 1);
  EXPECT_EQ(combo().text(), "RM");
  drive::choose(&combo(), 2);
  EXPECT_EQ(combo().text(), "TO");
  EXPECT_TRUE(combo().edit()->hasFocus()) << "the list is no exit";
  drive::focus(form.txtNote);
  EXPECT_EQ(log, QStringList({"txtProv change:RM", "txtProv enter", "txtProv change:RM", "txtProv change:TO",
                              "txtProv exit:TO"}));
}

TEST_F(ComboEditTest, ListFieldTakesNoTypingAndClearsWithBackspaceOrDelete) {
  // The SelezioneLista filter refuses typed characters. Navigation keys still move the caret: Home
  // gives 0, Left Left stays 0, Right gives 1.
  combo().edit()->setKeyFilter(KeyFilter::SelezioneLista);
  combo().setItemIndex(0);
  drive::focus(&combo());
  play(&combo(), "ab1{Home}");
  EXPECT_EQ(combo().text(), "MI");
  play(&combo(), "{Left}{Left}{Right}");
  EXPECT_EQ(combo().edit()->cursorPosition(), 1);
  // Under this filter the Up, Down and PgUp keys choose no item, so the index stays -1.
  play(&combo(), "{Up}{Down}{PgUp}");
  EXPECT_EQ(combo().text(), "MI");
  EXPECT_EQ(combo().itemIndex(), -1);
  for (const char *clear : {"{BS}", "{Del}"}) {
    combo().setText("RM");
    // Backspace or Delete clears the whole text, wherever the caret is.
    play(&combo(), clear);
    EXPECT_EQ(combo().text(), "") << clear;
  }
}

TEST_F(ComboEditTest, ArrowKeysChooseItemsOnlyWhereTheFilterLetsThemThrough) {
  std::vector<quint16> seen;
  combo().edit()->onKeyDown = [&seen](KeyEvent &key) { seen.push_back(key.key); };
  combo().setText("RM");
  drive::focus(&combo());
  // With no item selected, Down goes to the first item, MI, and the next Down goes to RM.
  // onKeyDown saw both keys.
  play(&combo(), "{Down}");
  EXPECT_EQ(combo().text(), "MI") << "the first item after no item";
  play(&combo(), "{Down}");
  EXPECT_EQ(combo().text(), "RM");
  EXPECT_EQ(seen, std::vector<quint16>({vk::Down, vk::Down}));

  combo().edit()->setKeyFilter(KeyFilter::Cifre);
  // Under the Cifre filter the arrows choose nothing, and the digit is appended to the chosen
  // text, giving "RM7". It logs only a typed event, with no change.
  play(&combo(), "{Down}{Up}7");
  EXPECT_EQ(combo().text(), "RM7");
  EXPECT_EQ(log, QStringList({"txtProv change:RM", "txtProv enter", "txtProv change:MI", "txtProv change:RM",
                              "txtProv typed:RM7"}));
}

}  // namespace
