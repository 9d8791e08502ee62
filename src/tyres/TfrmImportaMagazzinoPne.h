#pragma once
// The article picker of the tyre quote: the article chosen goes into the code, description,
// price and the four EU label values of the editor's line named by the tag "ric_pne_art_01"
// ... "ric_pne_art_30", and the quantity taken off its stock into the line's quantity when
// that is empty (the price or quantity written makes the line's amount and the totals
// wait for Calcola). Discount and exemption are not its business.
// Both imports take the selected row's own article, however the row was selected (a click,
// "Trova" or the keys); the discharge shows that article before it refuses its stock or
// takes the quantity out.
#include "engines/ArticlePicker.h"

class TfrmImportaMagazzinoPne : public ArticlePicker {
  Q_OBJECT
public:
  explicit TfrmImportaMagazzinoPne(QWidget *owner = nullptr);
};
