#pragma once
// The article picker of the work sheets: the article chosen goes into the code,
// description and price of the editor's line named by the tag "lav_art_01" ... "lav_art_20".
#include "warehouse/ArticlePicker.h"

class TfrmImportaMagazzinoDoc : public ArticlePicker {
  Q_OBJECT
public:
  explicit TfrmImportaMagazzinoDoc(QWidget *owner = nullptr);
};
