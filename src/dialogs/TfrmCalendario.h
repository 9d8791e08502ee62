#pragma once
// The date picker: the caller puts its tag in lblMemory and shows the dialog;
// "Importa" writes the chosen date, "dd/mm/yyyy", into the caller's date field in its
// global instance. The calendar opens on today. The picker's range, the only dates it holds
// and writes, is 01/01/1900 to 31/12/2099.
//
// A date may also be typed: the key that opened the picker from the caller's field and
// the keys typed after it form the typed text, shown in lblDigitata (the calendar's own
// keyboard date editing is off: the dialog takes every key first). A whole valid date
// of the picker's range is selected on the calendar and is what "Importa" (or Enter)
// writes; any other text leaves the calendar where it is, and "Importa" then writes
// nothing and says why. A day chosen on the calendar replaces the typed text. Esc closes
// the picker and writes nothing.
#include <QCalendarWidget>
#include <QFrame>
#include <span>
#include <vector>

#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class TfrmCalendario : public Form {
  Q_OBJECT
public:
  explicit TfrmCalendario(QWidget *owner = nullptr);

  QLabel *lblCampo001;
  QLabel *lblDigitata;  // the typed text, shown while there is one
  QFrame *bkgCalendario;
  QCalendarWidget *calAppuntamenti;
  Button *btnAnnulla, *btnImportaData;
  QLabel *lblMemory;  // the caller tag

  void btnImportaDataClick();
  void btnAnnullaClick();
  // Sets the typed text; a whole valid date of the range is selected on the calendar.
  void setDigitata(const QString &text);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  // Enter imports, Esc closes writing nothing, Backspace takes back the last typed
  // character, a character key types; after the warning on a typed text, the next
  // character starts a new one. False for any other key.
  bool tastoDigitato(QKeyEvent &event);

  QString digitata_;
  bool testoNuovo_ = false;  // the typed text was refused: the next character starts a new one
};

// Where "Importa" writes the date, by caller tag. The tag is compared exactly: letter
// case and blanks count.
struct DestinazioneData {
  const char *tag;
  const char *form;     // the name of the caller's global instance
  const char *control;  // its date field
  Form *(*istanza)();   // that instance
  // The date field in the caller's global instance, reached by its name.
  Edit *campo() const;
};
// The callers' rows, in the order the tags are tried; the program's shell sets them at
// start from every application's own.
std::span<const DestinazioneData> DestinazioniData();
void ImpostaDestinazioniData(std::vector<DestinazioneData> righe);

// What the callers do: open the picker for their date field, named by the tag. The
// character of the key that opened it from that field starts the typed text.
void ScegliData(QWidget *owner, const QString &tag);
