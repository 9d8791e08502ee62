#pragma once
// The lists of the stored 30-line transport documents: the undelivered ones (Saldata
// "No", archive order, no caller tag) and the find dialog by ten fields (caller tag
// "ddt"). A double-click loads the clicked document, read whole, with its position into
// TfrmDDTBrevi, as browsing does: nothing is recomputed.
#include "common/DDTBreveRecord.h"
#include "lists/ListDialog.h"

// The row of a document in both lists (the total at character 139):
//   "DDT n. 12 del 04/05/2026     Bianchi Anna ...  P.I. ...  Rif. ...  Tot. € 180,00"
inline RowFormat RigaDDT() {
  using D = DDTBreveFields;
  return {"DDT n. ", {D::NumFatt, " del ", D::Data, 25}, "  ", {D::Cliente, 35}, "  P.I. ", {D::IvaCliente, 11},
          "  Rif. ", {D::Riferimenti, 35},                  "  Tot. € ", D::TotFattura};
}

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
