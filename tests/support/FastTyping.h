#pragma once
// A fast typist in a picker field, through the window system's own path (keys sent to a
// window, as the platform sends them), with the program's real modal show: the first key
// opens the picker; the next ones reach the field's window while the picker opens, before
// it has the keyboard; the rest go where the keyboard is once the picker has it.
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "support/Harness.h"
#include "ui/Form.h"

class FastTyping {
public:
  // The program's modal show in force while it lives, instead of the scripted one.
  FastTyping() {
    Services real = services();
    real.modal = &windowModal_;
    previous_ = installServices(real);
  }
  ~FastTyping() { installServices(previous_); }

  // Types keys[0] into the field's window; keys[1 .. early] reach that window while the
  // picker opens; the rest reach the picker's window once it is active; then `atEnd`
  // plays the person with the picker (its keys through typeWhereTheKeyboardIs). Returns
  // when the picker has closed. keyboardStayedOnField tells whether the early keys really
  // came before the picker had the keyboard.
  void type(QWidget *field, const QString &keys, qsizetype early, const std::function<void(Form &picker)> &atEnd) {
    drive::focus(field);
    QWindow *fieldWindow = field->window()->windowHandle();
    keyboardStayedOnField = false;
    QTimer::singleShot(0, [&] {
      Form *picker = pickerOf(field);
      if (!picker) return ADD_FAILURE() << "no picker opened";
      keyboardStayedOnField = QGuiApplication::focusWindow() == fieldWindow;
      for (QChar c : keys.mid(1, early)) QTest::keyClick(fieldWindow, c.toLatin1());
      if (!picker->isVisible()) return;  // one of them closed it
      EXPECT_TRUE(QTest::qWaitForWindowActive(picker));
      typeWhereTheKeyboardIs(keys.mid(1 + early));
      if (picker->isVisible()) atEnd(*picker);
      if (picker->isVisible()) {
        ADD_FAILURE() << "the picker stayed open";
        picker->close();
      }
    });
    QTest::keyClick(fieldWindow, keys.at(0).toLatin1());
  }

  static void typeWhereTheKeyboardIs(const QString &keys) {
    for (QChar c : keys) QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
  }
  static void pressWhereTheKeyboardIs(Qt::Key key) { QTest::keyClick(QGuiApplication::focusWindow(), key); }

  bool keyboardStayedOnField = false;

private:
  // The dialog the field's window owns that is shown now.
  static Form *pickerOf(QWidget *field) {
    for (QWidget *window : QApplication::topLevelWidgets())
      if (auto *form = qobject_cast<Form *>(window);
          form && form->isVisible() && form->parentWidget() && form->parentWidget()->window() == field->window())
        return form;
    return nullptr;
  }

  WindowModal windowModal_;
  Services previous_;
};
