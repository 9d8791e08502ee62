#pragma once
// The lists of the tyre deposit: the jobs due (their notice period has begun) and the
// jobs overdue, both only of cards not yet done, filled when shown against today's date
// (Clock); and the find dialog by ten fields (caller tag "depositopne"). A double-click
// loads the clicked card with its position into the tyre deposit editor.
#include <QDate>

#include "common/PneumaticoRecord.h"
#include "lists/ListDialog.h"

// The row of a card in every list: tyre, owner, vehicle, plate, job and its date, which
// always starts at character 143.
RowFormat RigaDeposito();

namespace Interventi {
// A card whose job is due today: not done ("No" exactly) and its date minus its notice
// days is today or earlier. A notice that is not a whole number counts as 0 days and a
// date that cannot be read lists nothing; either is reported as not a number.
RowDecision InScadenza(const TPneumaticoDeposito &scheda, const QDate &oggi);
// A card whose job is overdue: not done and its date is before today.
RowDecision Scaduto(const TPneumaticoDeposito &scheda, const QDate &oggi);
}  // namespace Interventi

class TfrmScadenzePne : public ListDialog {  // due or overdue
  Q_OBJECT
public:
  explicit TfrmScadenzePne(QWidget *owner = nullptr);
};

class TfrmScadutiPne : public ListDialog {  // overdue
  Q_OBJECT
public:
  explicit TfrmScadutiPne(QWidget *owner = nullptr);
};

class TfrmTrovaPneumatici : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaPneumatici(QWidget *owner = nullptr);
};
