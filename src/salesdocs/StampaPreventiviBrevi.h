#pragma once
// The 30-line quote on paper: the print, preview and PDF dialogs of the quote shown in the
// editor (Preventivo.pdf, Title and Subject "Preventivo"), on the thirty-line layout family
// with the vehicle box (DocumentoTrentaLayout::Veicolo()). They print what the editor's
// controls hold, saved or not; nothing is checked or recomputed.
#include "reports/DocumentDialog.h"

class TfrmAnteprimaPrev_PB : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmAnteprimaPrev_PB(QWidget *owner = nullptr);
};

class TfrmStampaPrev_PB : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaPrev_PB(QWidget *owner = nullptr);
};

class TfrmCrea_PDF_Prev_PB : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmCrea_PDF_Prev_PB(QWidget *owner = nullptr);
};
