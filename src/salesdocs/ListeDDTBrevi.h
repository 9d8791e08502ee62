#pragma once
// The lists of the stored 30-line transport documents: the undelivered ones (Saldata
// "No", archive order, no caller tag) and the find dialog by ten fields (caller tag
// "ddt"), on the thirty-line lists. A double-click loads the clicked document, read whole,
// with its position into TfrmDDTBrevi.
#include "common/DDTBreveRecord.h"
#include "engines/ListeTrenta.h"

inline RowFormat RigaDDT() { return RigaTrenta<DDTBreveFields>("DDT n. "); }

class TfrmSospesiDDT_PB : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmSospesiDDT_PB(QWidget *owner = nullptr);
};

class TfrmTrovaDDT_PB : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaDDT_PB(QWidget *owner = nullptr);
};
