#pragma once
// The two printouts of the tyre deposit editor's card, as its controls show it, saved or
// not: the receipt for the customer (TfrmStampaPne) and the label for the stored tyre
// (TfrmStampaEtichettaPne). Each dialog fills its layout repDocumento, shows the print
// dialog and closes once the card is printed; "Annulla" closes without printing. The two
// layouts are data in reports/StampePneumatico.h.
#include <QImage>

#include "report/Layout.h"
#include "ui/Controls.h"
#include "ui/Form.h"

// What the two dialogs share: the window, its two buttons and the printing.
class StampaPneDialog : public Form {
  Q_OBJECT
public:
  QFrame *panContainer;
  Button *btnAnnulla, *btnStampa;
  report::Report repDocumento;

  void btnAnnullaClick() { close(); }
  void btnStampaClick();

  // The layout filled from the editor's card, as btnStampa prints it.
  report::Report riempito() const;

protected:
  StampaPneDialog(const QString &caption, report::Report layout, QWidget *owner);
  // Fills what the printout shows beyond the values of the fields of the same name.
  virtual void riempi(report::Report &printout) const = 0;
  // The value objects that take the trimmed text of the editor's control of their name.
  virtual QStringList campi() const = 0;
};

class TfrmStampaPne : public StampaPneDialog {
  Q_OBJECT
public:
  explicit TfrmStampaPne(QWidget *owner = nullptr);

  QImage imgLogo;  // the logo in force when the dialog was shown

protected:
  void FormShow() override;
  void riempi(report::Report &printout) const override;
  QStringList campi() const override;
};

class TfrmStampaEtichettaPne : public StampaPneDialog {
  Q_OBJECT
public:
  explicit TfrmStampaEtichettaPne(QWidget *owner = nullptr);

protected:
  void riempi(report::Report &printout) const override;
  QStringList campi() const override;
};
