#pragma once
// The check dialogs of a tax code, a VAT number, a payment card number and an IBAN.
// Each has one field, "Controlla" and "Chiudi"; it tells the result in a message box
// and writes nothing back. The editors open them with the functions at the end.
#include <QLabel>

#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/FieldRules.h"
#include "ui/Form.h"

// The look and the field rules of one check dialog.
struct CheckDialogLayout {
  const char *caption;
  const char *title;      // lblTitolo
  const char *fieldName;  // the edit field
  int capacity;
  KeyFilter filter;
  CaseRule caseRule;
  CaseTiming caseTiming;
};

// What the four dialogs share: "Controlla" checks the field's text and shows the
// result; after a result the dialog closes, after a request to correct the value it
// stays open with the focus in the field. "Chiudi" closes without checking.
class CheckDialog : public Form {
  Q_OBJECT
public:
  QLabel *lblTitolo;
  Button *btnControlla;
  Button *btnChiudi;

  void btnControllaClick();
  void btnChiudiClick() { close(); }
  // The one edit field (txtCodFisc, txtPartitaIva, txtNumero or txtIban).
  Edit *valueField() const { return field; }

protected:
  CheckDialog(QWidget *owner, const CheckDialogLayout &layout);
  void FormShow() override;

  struct Esito {
    void (*box)(const QString &);  // msg::warning or msg::information
    QString text;
    bool correggere = false;  // the value must be corrected: the dialog stays open
  };
  virtual Esito verifica(const QString &value) const = 0;

private:
  Edit *const field;
};

class TfrmCodFisc : public CheckDialog {
  Q_OBJECT
public:
  explicit TfrmCodFisc(QWidget *owner = nullptr);
  Edit *const txtCodFisc;

protected:
  Esito verifica(const QString &value) const override;
};

class TfrmPartitaIva : public CheckDialog {
  Q_OBJECT
public:
  explicit TfrmPartitaIva(QWidget *owner = nullptr);
  Edit *const txtPartitaIva;

protected:
  Esito verifica(const QString &value) const override;
};

class TfrmCarta : public CheckDialog {
  Q_OBJECT
public:
  explicit TfrmCarta(QWidget *owner = nullptr);
  Edit *const txtNumero;

protected:
  Esito verifica(const QString &value) const override;
};

class TfrmIban : public CheckDialog {
  Q_OBJECT
public:
  explicit TfrmIban(QWidget *owner = nullptr);
  Edit *const txtIban;

protected:
  Esito verifica(const QString &value) const override;
};

// The editors' check buttons: each creates its dialog with the editor as owner, writes
// the trimmed value of the editor's field into the dialog's field and shows it.
// A tax-code button opens the VAT number check when the field holds digits only.
void ControllaCodiceFiscale(QWidget *owner, const QString &value);
void ControllaPartitaIva(QWidget *owner, const QString &value);
void ControllaCarta(QWidget *owner, const QString &value);
void ControllaIban(QWidget *owner, const QString &value);
