#pragma once
// The find dialog of the 50-line sales quotes: ten filters over Archivio_Preventivi.pro,
// one fixed-width row per quote; a double-click with the caller tag "preventivi" shows the
// clicked row's own quote in the editor at its position. The dialog always closes.
#include "lists/ListDialog.h"
#include "lists/RowFormat.h"

// The row of a quote: number, date, subject, customer, tax code (137 characters), phone.
RowFormat RigaPreventivo();

class TfrmTrovaPreventivi : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaPreventivi(QWidget *owner = nullptr);
};
