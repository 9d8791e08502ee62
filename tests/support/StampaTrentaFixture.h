#pragma once
// What the print tests of every thirty-line editor share, on top of the family's own
// fixture (StampaTrentaTest<DDTBreviTest>): the fonts of the layouts, the editor shown,
// the print dialog scripted, and readers of the page prepared.
#include <QAbstractButton>

#include "report/Prepare.h"
#include "support/ReportDoubles.h"
#include "ui/Application.h"

template <class Fixture>
class StampaTrentaTest : public Fixture {
protected:
  StampaTrentaTest() {
    Application::registerFontSubstitutes();
    this->apri();
  }
  // Opens the dialog with the editor's command and presses its action button; whether
  // the dialog was still open afterwards.
  template <class Dialog>
  bool esegui(QAbstractButton *command) {
    bool open = false;
    this->modal.template script<Dialog>([&](Dialog &d) {
      drive::click(d.btnStampa);
      open = d.isVisible();
    });
    drive::click(command);
    return open;
  }
  static QString testo(const report::PreparedPage &page, const QString &name) {
    const report::ReportObject *object = page.find(name);
    EXPECT_NE(object, nullptr) << name.toStdString();
    return object ? object->text() : QString();
  }
  ScriptedPrintUi printing;
};
