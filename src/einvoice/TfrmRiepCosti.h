#pragma once
// The income summary of the invoices: the filter form (TfrmMenuRiepCosti, shown by the
// invoice menu) takes a year, an interval within it and the optional customer tax code
// and description of line 1; the list (TfrmRiepCosti) shows the invoices issued in the
// interval (rows as RigaFattura()) and the sum of their totals, with quick find, printout
// (its foot "Stampa eseguita in data [DATE] alle ore [TIME]") and help. An invoice with a
// blank total is left out; a total that is not a number counts as 0 and a date that
// cannot be read leaves its invoice out, both counted in one warning after the listing
// (TfrmExpFattureXML::kDateNonValide).
#include "engines/Riepiloghi.h"

class TfrmMenuRiepCosti : public MenuRiepilogo {
  Q_OBJECT
public:
  explicit TfrmMenuRiepCosti(QWidget *owner = nullptr);

  QLabel *lblRigo01, *lblRigo02, *lblRigo03;
  QLabel *lblCodFiscCliente, *lblDescBene01;
  Edit *txtCodFiscCliente, *txtDescBene01;  // the tax code: letters and digits, upper-cased as typed

  static const QString kCaption;

protected:
  // The current year, empty filters and ends; the focus in the tax code.
  void FormShow() override;
  RiepilogoPeriodo leggi(const QDate &inizio, const QDate &fine) override;
  void apriElenco(const RiepilogoPeriodo &riepilogo) override;
};

class TfrmRiepCosti : public ElencoRiepilogo {
  Q_OBJECT
public:
  explicit TfrmRiepCosti(QWidget *owner = nullptr);

  // Fills the list from the summary read with the filter form's filters and interval.
  void mostra(const RiepilogoPeriodo &riepilogo);

protected:
  QString titoloStampa() const override;
};
