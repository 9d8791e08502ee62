#pragma once
// The 30-line transport document on paper: the print, preview and PDF dialogs of the
// document shown in the editor (DDT.pdf, Title and Subject "DDT"), on the thirty-line
// layout family with the transport box (DocumentoTrentaLayout::Trasporto()). They print
// what the editor's controls hold, saved or not; nothing is checked or recomputed.
#include "reports/DocumentDialog.h"

class TfrmStampaDDT_PB : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaDDT_PB(QWidget *owner = nullptr);
};

class TfrmAnteprimaDDT_PB : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmAnteprimaDDT_PB(QWidget *owner = nullptr);
};

class TfrmCrea_PDF_DDT_PB : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmCrea_PDF_DDT_PB(QWidget *owner = nullptr);
};
