#pragma once
// The article picker of the 50-line sales documents: the article chosen goes into the
// description, unit price (as stored) and VAT rate of the line named by the tag "linea01"
// ... "linea50", in this order, so the rate's change rule runs as when the rate is picked,
// and the quantity taken off its stock into the line's quantity when that is empty.
// An empty quantity to discharge counts "0"; a tag naming no line discharges nothing.
// Each family is one configuration (its editor's instance) of the article-picker base.
// Both imports take the selected row's own article, however the row was selected (a click,
// "Trova" or the keys); the discharge shows that article before it refuses its stock or
// takes the quantity out.
#include "engines/ArticlePicker.h"

ArticlePickerConfig ArticoliPerLinea(const char *form, QWidget *(*editor)());

class TfrmImportaMagazzinoPre : public ArticlePicker {
  Q_OBJECT
public:
  explicit TfrmImportaMagazzinoPre(QWidget *owner = nullptr);
};

// The same picker for the lines of the transport document editor (frmDDT).
class TfrmImportaMagazzinoDDT : public ArticlePicker {
  Q_OBJECT
public:
  explicit TfrmImportaMagazzinoDDT(QWidget *owner = nullptr);
};
