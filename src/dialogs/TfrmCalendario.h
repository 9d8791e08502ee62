#pragma once
// The date picker: the caller puts its tag in lblMemory and shows the dialog;
// "Importa" writes the chosen date, "dd/mm/yyyy", into the caller's date field in its
// global instance. The calendar opens on today.
#include <QCalendarWidget>
#include <QFrame>
#include <span>

#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class TfrmCalendario : public Form {
  Q_OBJECT
public:
  explicit TfrmCalendario(QWidget *owner = nullptr);

  QLabel *lblCampo001;
  QFrame *bkgCalendario;
  QCalendarWidget *calAppuntamenti;
  Button *btnAnnulla, *btnImportaData;
  QLabel *lblMemory;  // the caller tag

  void btnImportaDataClick();
  void btnAnnullaClick();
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
std::span<const DestinazioneData> DestinazioniData();

// What the callers do: open the picker for their date field, named by the tag.
void ScegliData(QWidget *owner, const QString &tag);
