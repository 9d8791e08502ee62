#pragma once
// The export of the invoices of a period: the user types the first and last day, "Visualizza
// riepilogo" lists the invoices dated between them (both included) in archive order, and
// the grid is written to Riepilogo_Fatture.xls, sheet "Riepilogo Fatture". The grid stays
// empty until then. An invoice whose date cannot be read is left out and counted in a
// warning after the listing.
#include <QDate>

#include "lists/ExportDialog.h"
#include "ui/Edit.h"

class TfrmExpFattureXML : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpFattureXML(QWidget *owner = nullptr);

  QFrame *panPeriodo;
  QLabel *lblDataInizio, *lblDataFine;
  Edit *txtDataInizio, *txtDataFine;  // dates typed, 10 characters; both today on show
  Button *btnAvanti;

  // The period checked (format, real dates, order), then the grid filled.
  void btnAvantiClick();

  static const QString kDateNonValide;

protected:
  void FormShow() override;

private:
  QDate inizio_, fine_;  // the period of the last listing
};
