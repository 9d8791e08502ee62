#pragma once
// The lists of the open year's schedule: the maintenance to do, the maintenance done and
// the appointments to be confirmed, filled when shown, and the find dialog by ten fields
// (caller tag "Scadenzario").
// A double-click loads the clicked card with its position into the schedule editor.
#include "lists/ListDialog.h"

// The row of a schedule card in every list: make and model, plate, date, time, owner,
// telephone and the kind of maintenance.
RowFormat RigaScadenza();

class TfrmConfermati : public ListDialog {  // maintenance not yet done
  Q_OBJECT
public:
  explicit TfrmConfermati(QWidget *owner = nullptr);
};

class TfrmNonConfermati : public ListDialog {  // maintenance done
  Q_OBJECT
public:
  explicit TfrmNonConfermati(QWidget *owner = nullptr);
};

class TfrmDaConfermare : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmDaConfermare(QWidget *owner = nullptr);
};

class TfrmTrovaScadenzario : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaScadenzario(QWidget *owner = nullptr);
};
