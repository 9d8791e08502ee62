#pragma once
// The article picker of the e-invoice: the article chosen goes into the description, unit
// price and VAT rate of the editor's line named by the tag "linea01" ... "linea50", in this
// order, so the rate's change rule runs as when the rate is picked, and the quantity taken
// off its stock into the line's quantity when that is empty (the line's results and the
// totals then wait for the computation); then the file checked before no longer stands
// for the invoice ("Crea file XML" goes off).
// Both imports take the selected row's own article, however the row was selected (a click,
// "Trova" or the keys); the discharge shows that article before it refuses its stock or
// takes the quantity out.
#include "engines/ArticlePicker.h"

class TfrmImportaMagazzino : public ArticlePicker {
  Q_OBJECT
public:
  explicit TfrmImportaMagazzino(QWidget *owner = nullptr);
};
