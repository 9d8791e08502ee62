#pragma once
// The lists of the stored 30-line quotes: the pending ones (Saldata "Sì", archive order,
// no caller tag) and the find dialog by ten fields (caller tag "preventivi_pb"), on the
// thirty-line lists. A double-click loads the clicked quote, read whole, with its
// position into TfrmPreventiviBrevi.
#include "common/PreventivoBreveRecord.h"
#include "engines/ListeTrenta.h"

inline RowFormat RigaPreventivoBreve() { return RigaTrenta<PreventivoBreveFields>("Prev. n. "); }

class TfrmSospesi_PB : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmSospesi_PB(QWidget *owner = nullptr);
};

class TfrmTrovaPreventivi_PB : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaPreventivi_PB(QWidget *owner = nullptr);
};
