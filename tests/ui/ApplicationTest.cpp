// Errors that no handler catches end only the event being handled; Qt's own dialogs in Italian.
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <stdexcept>

#include "TestForm.h"
#include "ui/Application.h"

namespace {

// The fixture adds nothing. The form, message log and termination counter come from FormTest.
class ApplicationTest : public FormTest {};

TEST_F(ApplicationTest, UncaughtErrorIsShownInAPlainBoxAndTheProgramGoesOn) {
  // The running instance must be the Application subclass, because it is the one that catches
  // errors escaping event handlers.
  ASSERT_NE(qobject_cast<Application *>(QCoreApplication::instance()), nullptr);
  int clicks = 0;
  QObject::connect(form.cmdSalva, &QAbstractButton::clicked, [&clicks] {
    ++clicks;
    // The throw leaves the click's handler. A Plain box with the exception's text is expected, and
    // the second click proves the next event is still handled.
    throw std::runtime_error("boom");
  });
  drive::click(form.cmdSalva);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Plain);
  EXPECT_EQ(messages.shown[0].text, "boom");

  drive::click(form.cmdSalva);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(shownTexts(), std::vector<QString>({"boom", "boom"}));

  // The fields go on working too.
  drive::focus(form.txtCodice);
  drive::type(form.txtCodice, "ok");
  EXPECT_EQ(form.txtCodice->text(), "ok");
}

TEST_F(ApplicationTest, ErrorInAFieldHandlerLeavesTheFieldUsable) {
  form.txtCodice->onTyped = [this] {
    // The handler throws after the first key only. The second key still arrives, so the field ends
    // as "xy" with one box shown.
    if (form.txtCodice->text() == "x") throw std::runtime_error(QString::fromUtf8("Quantità errata").toStdString());
  };
  drive::focus(form.txtCodice);
  drive::type(form.txtCodice, "xy");
  EXPECT_EQ(shownTexts(), std::vector<QString>{QString::fromUtf8("Quantità errata")});
  EXPECT_EQ(form.txtCodice->text(), "xy");
}

TEST_F(ApplicationTest, TerminateGoesThroughTheTestSeam) {
  Application::Terminate();
  // Terminate is counted by the test seam instead of ending the test process.
  EXPECT_EQ(terminations, 1);
}

// Qt's own dialogs speak Italian: the print dialog's buttons read "Stampa" and "Annulla".
TEST_F(ApplicationTest, QtsOwnDialogsSpeakItalian) {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  QStringList buttons;
  // The '&' mnemonic markers are removed before comparing captions.
  for (const QPushButton *button : dialog.findChildren<QPushButton *>()) buttons << button->text().remove('&');
  EXPECT_TRUE(buttons.contains("Stampa")) << buttons.join(", ").toStdString();
  EXPECT_TRUE(buttons.contains("Annulla")) << buttons.join(", ").toStdString();
}

}  // namespace
