#pragma once
// The article picker of the work sheets: the article chosen goes into the code,
// description and price of the editor's line named by the tag "lav_art_01" ... "lav_art_20",
// and the quantity taken off its stock into the line's quantity when that is empty.
// Both imports take the selected row's own article, however the row was selected (a click,
// "Trova" or the keys); the discharge shows that article before it refuses its stock or
// takes the quantity out.
#include "engines/ArticlePicker.h"

class TfrmImportaMagazzinoDoc : public ArticlePicker {
  Q_OBJECT
public:
  explicit TfrmImportaMagazzinoDoc(QWidget *owner = nullptr);
};
