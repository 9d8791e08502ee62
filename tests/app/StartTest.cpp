// The program's start: the login window comes first and alone, the other global forms
// are created while it waits, and every one of them exists, whole, as soon as the login
// form reaches beyond itself, however quickly the person answers.
#include <QApplication>
#include <QElapsedTimer>
#include <map>

#include "app/Password.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "support/AppTest.h"

namespace {

// Every global instance's name, and whether the Forms object holds it (read from the
// members themselves: forms() would create the missing ones).
std::vector<std::pair<QString, bool>> Instances(const Forms &f) {
  return {
#define VELMORA_INSTANCE(Class, name) {QStringLiteral(#name), f.name != nullptr},
      VELMORA_FORMS(VELMORA_INSTANCE)
#undef VELMORA_INSTANCE
  };
}

QWidget *TopLevel(const QString &name) {
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->objectName() == name) return window;
  return nullptr;
}

// The number of widgets of each global form, created at once, never shown.
std::map<QString, qsizetype> WidgetsOfEveryForm() {
  std::map<QString, qsizetype> widgets;
  Forms everyForm;
  for (const auto &[name, held] : Instances(everyForm)) widgets[name] = TopLevel(name)->findChildren<QWidget *>().size();
  return widgets;
}

class StartTest : public AppTest {
protected:
  StartTest() : AppTest(Forms::LoginFirst{}) {}
  TfrmPassword &login() { return *globalInstances->frmPassword; }

  // Every global instance exists, holds as many widgets as a form created at once, and
  // is the one a form reaches through forms().
  void expectEveryFormWhole(const std::map<QString, qsizetype> &widgets) {
    ASSERT_TRUE(globalInstances->complete());
    for (const auto &[name, held] : Instances(*globalInstances)) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_TRUE(held);
      QWidget *form = TopLevel(name);
      ASSERT_NE(form, nullptr);
      if (!form->isVisible()) EXPECT_EQ(form->findChildren<QWidget *>().size(), widgets.at(name));
    }
  }
};

TEST_F(StartTest, OnlyTheLoginFormExistsBeforeTheEventLoopRuns) {
  EXPECT_FALSE(globalInstances->complete());
  for (const auto &[name, held] : Instances(*globalInstances)) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(held, name == "frmPassword");
  }
}

TEST_F(StartTest, TheOtherFormsAreCreatedWhileTheLoginWaits) {
  drive::activate(&login());
  drive::type(login().txtPassword, "brumel");
  QElapsedTimer waited;
  waited.start();
  while (!globalInstances->complete() && waited.elapsed() < 60000) QApplication::processEvents();
  drive::type(login().txtPassword, "foskidra");
  EXPECT_TRUE(globalInstances->complete());
  for (const auto &[name, held] : Instances(*globalInstances)) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(held);
    EXPECT_EQ(TopLevel(name)->isVisible(), name == "frmPassword") << "no other window appears";
  }
  EXPECT_EQ(login().txtPassword->text(), Password::kInitial) << "the keys typed meanwhile all arrive";
}

// However quickly the person answers, the window the answer opens finds every form.
struct QuickAnswer {
  const char *what;
  void (*answer)(TfrmPassword &login);
  const char *opened;
};

class StartAnswer : public StartTest, public ::testing::WithParamInterface<QuickAnswer> {};

TEST_P(StartAnswer, FindsEveryFormWhole) {
  globalInstances.reset();
  const std::map<QString, qsizetype> widgets = WidgetsOfEveryForm();
  globalInstances = std::make_unique<Forms>(Forms::LoginFirst{});
  drive::activate(&login());
  drive::focus(login().txtPassword);
  ASSERT_FALSE(globalInstances->complete()) << "the answer comes before the forms are all created";
  GetParam().answer(login());
  expectEveryFormWhole(widgets);
  EXPECT_TRUE(TopLevel(GetParam().opened)->isVisible());
  EXPECT_FALSE(login().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Login, StartAnswer,
    ::testing::Values(QuickAnswer{"PasswordWithEnter",
                                  [](TfrmPassword &login) {
                                    drive::type(login.txtPassword, Password::kInitial);
                                    drive::press(login.txtPassword, Qt::Key_Return);
                                  },
                                  "frmAvvio"},
                      QuickAnswer{"ChangePassword", [](TfrmPassword &login) { drive::click(login.btnCambiaPassword); },
                                  "frmCambiaPassword"}),
    [](const auto &info) { return std::string(info.param.what); });

}  // namespace
