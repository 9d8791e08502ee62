// The program's start: the login window comes first and alone, every other global form
// is built when it is first reached, and every one of them is whole whenever the main
// menu or any form reaches it through forms(), however quickly the person answers.
#include <QApplication>
#include <QElapsedTimer>
#include <map>

#include "app/Password.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "support/AppTest.h"

namespace {

// Every global instance's name and whether it has been built (asking builds nothing).
std::vector<std::pair<QString, bool>> Instances(const Forms &f) {
  return {
#define VELMORA_INSTANCE(Class, name) {QStringLiteral(#name), f.name.built()},
      VELMORA_FORMS(VELMORA_INSTANCE)
#undef VELMORA_INSTANCE
  };
}

// The top-level windows of that name.
std::vector<QWidget *> TopLevels(const QString &name) {
  std::vector<QWidget *> windows;
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->objectName() == name) windows.push_back(window);
  return windows;
}

// Reaches every global instance through forms(), in the list's order, and gives the
// windows of each name then.
std::vector<std::pair<QString, std::vector<QWidget *>>> ReachEveryForm() {
  std::vector<std::pair<QString, std::vector<QWidget *>>> reached;
#define VELMORA_REACH(Class, name) \
  forms().name.get();              \
  reached.emplace_back(QStringLiteral(#name), TopLevels(QStringLiteral(#name)));
  VELMORA_FORMS(VELMORA_REACH)
#undef VELMORA_REACH
  return reached;
}

// The number of widgets of each global form, every one built at once, never shown.
std::map<QString, qsizetype> WidgetsOfEveryForm() {
  std::map<QString, qsizetype> widgets;
  Forms everyForm;
  everyForm.buildEvery();
  for (const auto &[name, windows] : ReachEveryForm()) widgets[name] = windows.front()->findChildren<QWidget *>().size();
  return widgets;
}

class StartTest : public AppTest {
protected:
  StartTest() { globalInstances->frmPassword->show(); }
  TfrmPassword &login() { return *globalInstances->frmPassword; }

  std::vector<QString> built() const {
    std::vector<QString> names;
    for (const auto &[name, isBuilt] : Instances(*globalInstances))
      if (isBuilt) names.push_back(name);
    return names;
  }
};

TEST_F(StartTest, OnlyTheLoginFormIsBuiltWhileTheLoginWaits) {
  drive::activate(&login());
  drive::type(login().txtPassword, "brumel");
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 200) QApplication::processEvents();
  drive::type(login().txtPassword, "foskidra");
  EXPECT_EQ(built(), std::vector<QString>{"frmPassword"});
  EXPECT_TRUE(TopLevels("frmAvvio").empty()) << "no other window exists";
  EXPECT_EQ(login().txtPassword->text(), Password::kInitial) << "the keys typed all arrive";
}

// Reaching forms builds each once, a form its constructor reaches before it, and they are
// freed in reverse order of building (the login form, shown at start, last).
struct Reaching {
  const char *what;
  void (*reach)();
  std::vector<QString> freed;
};

class StartReaching : public StartTest, public ::testing::WithParamInterface<Reaching> {};

TEST_P(StartReaching, BuildsOnceAndFreesInReverse) {
  GetParam().reach();
  GetParam().reach();
  std::vector<QString> freed;
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (window->objectName().startsWith("frm")) {
      EXPECT_EQ(TopLevels(window->objectName()).size(), 1u) << window->objectName().toStdString();
      QObject::connect(window, &QObject::destroyed, [&freed, name = window->objectName()] { freed.push_back(name); });
    }
  }
  globalInstances.reset();
  EXPECT_EQ(freed, GetParam().freed);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StartReaching,
    ::testing::Values(Reaching{"OneAfterAnother",
                               [] {
                                 forms().frmCambiaPassword->hide();
                                 forms().frmAvvio->hide();
                               },
                               {"frmAvvio", "frmCambiaPassword", "frmPassword"}},
                      Reaching{"ReachedByAConstructor", [] { forms().frmTrovaPreventivi.get(); },
                               {"frmTrovaPreventivi", "frmPreventivi", "frmPassword"}}),
    [](const auto &info) { return std::string(info.param.what); });

// However quickly the person answers, the window the answer opens is up, and every form
// it or any other form reaches through forms() is whole: as many widgets as when every
// form is built at once, and one window of each.
struct QuickAnswer {
  const char *what;
  void (*answer)(TfrmPassword &login);
  const char *opened;
};

class StartAnswer : public StartTest, public ::testing::WithParamInterface<QuickAnswer> {};

TEST_P(StartAnswer, EveryFormIsReachedWhole) {
  globalInstances.reset();
  const std::map<QString, qsizetype> widgets = WidgetsOfEveryForm();
  globalInstances = std::make_unique<Forms>();
  login().show();
  drive::activate(&login());
  drive::focus(login().txtPassword);
  GetParam().answer(login());
  ASSERT_EQ(TopLevels(GetParam().opened).size(), 1u);
  EXPECT_TRUE(TopLevels(GetParam().opened).front()->isVisible());
  EXPECT_FALSE(login().isVisible());
  for (const auto &[name, windows] : ReachEveryForm()) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_EQ(windows.size(), 1u) << "one window of each form";
    if (!windows.front()->isVisible()) {
      EXPECT_EQ(windows.front()->findChildren<QWidget *>().size(), widgets.at(name));
    }
  }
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
