#pragma once
// The courtesy copy of the invoice shown in the editor, on paper only: "Stampa" fills the
// two pages from the editor's controls as they stand (the editor opens this dialog only
// for a saved invoice whose totals it has just computed), shows the print dialog and
// closes, printed or cancelled; "Annulla" closes without reading anything. The pages are
// the layout of reports/SintesiFattura.h.
#include "reports/DocumentDialog.h"

class TfrmStampaFat : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaFat(QWidget *owner = nullptr);
};
