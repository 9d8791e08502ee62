#pragma once
// A small form with one control of each kind, laid out as a form of the program lays
// out its own, and a log of what the fields report to their handlers.
#include <QCheckBox>
#include <QFrame>
#include <QStringList>

#include "support/Harness.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/FieldTable.h"
#include "ui/FocusRect.h"
#include "ui/Form.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

class TestForm : public Form {
public:
  TestForm() {
    setClientSize(420, 320);
    panBordo = place(new QFrame(this), "panBordo", {0, 200, 420, 40});
    txtCodice = place(new Edit(this), "txtCodice", {20, 20, 120, 24});
    txtImporto = place(new Edit(this), "txtImporto", {20, 60, 120, 24});
    txtProv = place(new ComboEdit(this), "txtProv", {20, 100, 120, 24});
    txtNote = place(new Edit(this), "txtNote", {20, 140, 200, 24});
    chkAttivo = place(new QCheckBox("Attivo", this), "chkAttivo", {250, 20, 100, 24});
    cmdSalva = place(new Button("Salva", this), "cmdSalva", {250, 60, 100, 30});
    imgStampa = place(new PictureButton(this, Pictures::caption("Stampa", Pictures::kBlue, {100, 30})),
                      "imgStampa", {250, 100, 100, 30});
    imgLogo = placePicture(this, "imgLogo", Pictures::emblem("V", Pictures::kOrange, {40, 40}), {360, 20});
    panInfo = placeLabel(this, "panInfo", "Pronto", {0, 290, 420, 30}, designFont("Verdana", 9));
    setHintLine(panInfo);
    setHint(chkAttivo, "Scheda attiva");
    setHint(cmdSalva, "Salva la scheda");
    setHint(imgStampa, "Stampa la scheda");
    txtProv->setItems({"MI", "RM", "TO"});
    configureFields({{txtCodice}, {txtImporto}, {txtProv->edit()}, {txtNote}});
  }

  // Records the reports of `field` in `log`, each as "<field name> <report>[:<text>]".
  void watch(Edit *field, QStringList &log) {
    const QString name = field->objectName().isEmpty() ? field->parentWidget()->objectName()
                                                       : field->objectName();
    field->onTyped = [&log, field, name] { log << name + " typed:" + field->text(); };
    field->onChange = [&log, field, name] { log << name + " change:" + field->text(); };
    field->onEnter = [&log, name] { log << name + " enter"; };
    field->onExit = [&log, field, name] { log << name + " exit:" + field->text(); };
  }

  QFrame *panBordo;
  Edit *txtCodice, *txtImporto, *txtNote;
  ComboEdit *txtProv;
  QCheckBox *chkAttivo;
  Button *cmdSalva;
  PictureButton *imgStampa;
  QLabel *imgLogo, *panInfo;
};

// A form test: the form shown and active, the services scripted.
class FormTest : public UiTest {
protected:
  FormTest() {
    drive::activate(&form);
    // Each test gives the focus itself, as the person it plays.
    if (QWidget *focused = QApplication::focusWidget()) focused->clearFocus();
  }
  // Types `script` into `control`: plain characters are typed, {Name} presses a key.
  static void play(QWidget *control, const QString &script);

  QStringList log;  // outlives the form whose handlers write it
  TestForm form;
};

inline void FormTest::play(QWidget *control, const QString &script) {
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  };
  static const std::map<QString, Press> keys = {
      {"BS", {Qt::Key_Backspace}}, {"Del", {Qt::Key_Delete}}, {"Left", {Qt::Key_Left}},
      {"Right", {Qt::Key_Right}},  {"Home", {Qt::Key_Home}},  {"End", {Qt::Key_End}},
      {"Up", {Qt::Key_Up}},        {"Down", {Qt::Key_Down}},  {"Enter", {Qt::Key_Return}},
      {"Esc", {Qt::Key_Escape}},   {"F2", {Qt::Key_F2}},      {"PgUp", {Qt::Key_PageUp}},
      {"Shift", {Qt::Key_Shift}},
      // The editing shortcuts: ^ is Ctrl, S- is Shift.
      {"^A", {Qt::Key_A, Qt::ControlModifier}}, {"^C", {Qt::Key_C, Qt::ControlModifier}},
      {"^X", {Qt::Key_X, Qt::ControlModifier}}, {"^V", {Qt::Key_V, Qt::ControlModifier}},
      {"^Z", {Qt::Key_Z, Qt::ControlModifier}}, {"S-Home", {Qt::Key_Home, Qt::ShiftModifier}},
      {"S-End", {Qt::Key_End, Qt::ShiftModifier}}, {"S-Left", {Qt::Key_Left, Qt::ShiftModifier}},
  };
  for (qsizetype i = 0; i < script.size();) {
    if (script[i] == '{') {
      const qsizetype close = script.indexOf('}', i);
      const Press &press = keys.at(script.mid(i + 1, close - i - 1));
      drive::press(control, press.key, press.modifiers);
      i = close + 1;
    } else {
      drive::type(control, script.mid(i, 1));
      ++i;
    }
  }
}
