#pragma once
// The work sheet on paper: the print, preview and PDF dialogs of the sheet shown in the
// editor (Scheda_di_Lavoro.pdf, Title and Subject "Fattura"), and the detailed print with
// its twenty lines, opened by the line panel's btnStampa. They print what the editor's
// controls hold, saved or not.
#include "reports/DocumentDialog.h"

class TfrmLavoro;

namespace StampaLavoro {
// The sheet's page filled from the editor as it stands: each object with its caption and
// the trimmed text of the control of the same name, the two boxes as "Sì"/"No", the
// footer with the date and time of now (Clock). Texts print as given.
report::Report Documento(const TfrmLavoro &editor, const QImage &logo);
// The detailed page: the same header and bottom, and the hundred line objects with the
// trimmed texts of the line controls, each in the row of its line.
report::Report Dettagliato(const TfrmLavoro &editor, const QImage &logo);
}  // namespace StampaLavoro

class TfrmStampaLav : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaLav(QWidget *owner = nullptr);
};

class TfrmAnteprimaLav : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmAnteprimaLav(QWidget *owner = nullptr);
};

class TfrmCrea_PDF_Lav : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmCrea_PDF_Lav(QWidget *owner = nullptr);
};

class TfrmStampaDet : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaDet(QWidget *owner = nullptr);
};
