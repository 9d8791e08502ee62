#pragma once
// The lists of the open year's work sheets, opened by the editor on the archive its
// lblFile names: the find dialog by ten fields (caller tag "lavoro") and the sheets whose
// vehicle is not yet returned (Riconsegnato exactly "No"), in archive order. A
// double-click loads the clicked sheet with its position into the editor.
#include "lists/ListDialog.h"

// The ten filters of the find dialogs of sheets (this one and the invoices' import), in the
// order of their Enter chain; they differ only in the caption of the customer.
std::vector<FilterField> FiltriLavoro(const QString &labelCliente);

class TfrmTrovaLavoro : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaLavoro(QWidget *owner = nullptr);
};

class TfrmDaRiconsegnare : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmDaRiconsegnare(QWidget *owner = nullptr);
};
