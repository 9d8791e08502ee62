// The slots of the global forms: a form is built once, when first reached, before any form
// its constructor reaches; the forms are freed in reverse order of building, a destructor
// may still reach a form not built yet; a form that reaches itself while it is built stops
// the program; an application's accessor gives its forms while their struct lives.
#include <QString>
#include <vector>

#include "support/Harness.h"
#include "ui/Form.h"
#include "ui/FormSlotBuild.h"

// Named, not anonymous: the slots are instantiated explicitly, as a program's list is.
namespace provaslot {

std::vector<QString> freed;

struct Freed : Form {
  ~Freed() override { freed.push_back(objectName()); }
};
struct Prima;
struct Seconda;
struct Terza;
struct Circolare;

#define FORME_PROVA(X)    \
  X(Prima, frmPrima)      \
  X(Seconda, frmSeconda)  \
  X(Terza, frmTerza)      \
  X(Circolare, frmCircolare)

struct FormeProva : FormeApplicazione<FormeProva> {
  FORME_PROVA(VELMORA_FORM_SLOT)
  ~FormeProva() { LiberaFormeCostruite(); }
};
FormeProva &formeProva() { return FormeProva::correnti(); }

struct Prima : Freed {};
// Its constructor reaches the first form.
struct Seconda : Freed {
  Seconda() { formeProva().frmPrima.get(); }
};
// Its destructor reaches the second form, built or not.
struct Terza : Freed {
  ~Terza() override { formeProva().frmSeconda.get(); }
};
struct Circolare : Form {
  Circolare() { formeProva().frmCircolare.get(); }
};

}  // namespace provaslot

using namespace provaslot;
FORME_PROVA(VELMORA_INSTANTIATE_SLOT)

namespace {

class FormSlotTest : public UiTest {
protected:
  FormSlotTest() { freed.clear(); }
};

TEST_F(FormSlotTest, BuildsTheFormOnceWhenFirstReached) {
  FormeProva forme;
  EXPECT_FALSE(forme.frmPrima.built());
  Prima *first = forme.frmPrima;
  EXPECT_TRUE(forme.frmPrima.built());
  EXPECT_EQ(first, forme.frmPrima.get());
  EXPECT_EQ(static_cast<Form *>(first), forme.frmPrima.form());
  EXPECT_EQ(first->objectName(), "frmPrima");
  EXPECT_EQ(&formeProva(), &forme);
  EXPECT_FALSE(forme.frmSeconda.built()) << "reaching one form builds no other";
}

TEST_F(FormSlotTest, FreesInReverseOrderOfBuilding) {
  struct Case {
    const char *what;
    void (*reach)(FormeProva &);
    std::vector<QString> freed;
  };
  const Case cases[] = {
      {"a constructor's form first", [](FormeProva &f) { f.frmSeconda.get(); }, {"frmSeconda", "frmPrima"}},
      {"a destructor reaching a form not built",
       [](FormeProva &f) { f.frmTerza.get(); },
       {"frmTerza", "frmSeconda", "frmPrima"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    freed.clear();
    {
      FormeProva forme;
      c.reach(forme);
    }
    EXPECT_EQ(freed, c.freed);
  }
}

TEST_F(FormSlotTest, AFormThatReachesItselfWhileBuiltStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        FormeProva forme;
        forme.frmCircolare.get();
      },
      "The form frmCircolare reaches itself while it is built");
}

}  // namespace
