#pragma once
// The spreadsheet exports of the 50-line sales documents: every stored document's header
// data in a grid (some columns editable for this export only), written to Preventivi.xls
// (TfrmExpPreventivi) or DDT.xls (TfrmExpDDT). One dialog, a column table per family: the
// eight number, date and customer columns alike, then the family's own; the help pages
// are GuidaPreventivi::Esporta() and EsportaDDT(). The 30-line transport documents export
// to the same DDT.xls, so each export replaces the other's file.
#include "lists/ExportDialog.h"

class TfrmExpPreventivi : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpPreventivi(QWidget *owner = nullptr);
};

class TfrmExpDDT : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpDDT(QWidget *owner = nullptr);
};
