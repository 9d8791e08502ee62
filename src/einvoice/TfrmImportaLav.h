#pragma once
// The import of a work sheet into the e-invoice: the year first ("Apri": exactly four
// digits, nothing created), then the find dialog of that year's sheets (ten filters, the
// work sheets' rows; a missing year's archive is created empty by "Cerca"), then a
// double-click copies the quantities, descriptions, prices and discounts of the sheet's
// twenty lines into the editor's lines 01-20, column by column (caller tag "fatturexml",
// letter case included). Lines 21-50 stay as they are.
#include "common/SchedaLavoroRecord.h"
#include "lists/ListDialog.h"

// The sheet's twenty lines into the editor's first twenty: their computed amounts and the
// total become stale, as after typing there, and "Crea file XML" goes off.
void ImportaSchedaLavoro(const TSchedaLavoro &scheda);

class TfrmImportaLav : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmImportaLav(QWidget *owner = nullptr);

  // The year step.
  QFrame *panAnno;
  QLabel *lblTitolo, *lblIndicare, *lblNota01, *lblNota02;
  Edit *txtAnno;
  Button *btnApri, *btnClose, *btnNoCerca;
  QLabel *lblFile;  // the chosen year's archive, once "Apri" accepted the year

  void btnApriClick();

protected:
  void FormShow() override;
};
