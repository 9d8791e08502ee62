#pragma once
// The three VAT rates that every editor offers (warehouse articles, the lines of the
// quotes, transport documents and invoices), kept in [Aliquote IVA] of the invoice
// settings file. This dialog is their only writer and shows them as stored; the editors
// read them with LeggiAliquote(), which leaves out what is not a rate.
#include <array>

#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class QLabel;

class TfrmAliquoteIva : public Form {
  Q_OBJECT
public:
  explicit TfrmAliquoteIva(QWidget *owner = nullptr);

  Edit *txtIva01, *txtIva02, *txtIva03;
  QLabel *lblIstruzioni01, *lblIstruzioni02, *lblIstruzioni03, *lblIstruzioni04;
  Button *btnApplica, *btnAnnulla;

  // A rate of zero is named and nothing is stored (a stored zero would read back as the
  // default); equal rates (as readers would take them, compared as numbers) give way to
  // the three defaults; a text that is not a rate is named and nothing is stored; then the
  // three keys are stored in one write and the dialog closes. A failed write is reported
  // and the dialog stays open with the file unchanged.
  void btnApplicaClick();
  void btnAnnullaClick() { close(); }

  static const QString kNonSalvato, kNonValida, kAliquotaZero;

protected:
  // The rates as stored: a blank or "0,00" key shows its default, anything else exactly as
  // read (a text that is not a rate too, for the user to correct).
  void FormShow() override;

private:
  std::array<Edit *, 3> campi() const { return {txtIva01, txtIva02, txtIva03}; }
};
