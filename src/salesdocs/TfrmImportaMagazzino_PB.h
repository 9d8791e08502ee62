#pragma once
// The article picker of the thirty-line documents: the article chosen goes into the code,
// description and price of the line named by the tag, "ddt_art_01" ... "ddt_art_30" for
// the transport documents, "pre_art_01" ... "pre_art_30" for the quotes, and the quantity
// taken off its stock into the line's quantity when that is empty (the price or quantity
// written makes the line's amount and the totals wait for Calcola). The line's discount
// and exemption are not its business.
// Both imports take the selected row's own article, however the row was selected (a click,
// "Trova" or the keys); the discharge shows that article before it refuses its stock or
// takes the quantity out.
#include "engines/ArticlePicker.h"

class TfrmImportaMagazzino_PB : public ArticlePicker {
  Q_OBJECT
public:
  explicit TfrmImportaMagazzino_PB(QWidget *owner = nullptr);
};
