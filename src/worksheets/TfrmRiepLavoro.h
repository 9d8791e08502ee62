#pragma once
// The work-sheet summary: the summary menu (TfrmMenuRiepLavoro, opened by the work-sheet
// menu on a year) takes the interval and the optional customer and plate, and opens the
// summary (TfrmRiepLavoro): the sheets of the interval, the total of their invoiced
// amounts, quick find, printout and help.
#include "engines/Riepiloghi.h"
#include "worksheets/RiepilogoLavoro.h"

class TfrmMenuRiepLavoro : public MenuRiepilogo {
  Q_OBJECT
public:
  explicit TfrmMenuRiepLavoro(QWidget *owner = nullptr);

  QLabel *lblRigo01, *lblRigo02, *lblRigo03, *lblRigo04, *lblRigo05;
  QLabel *lblCliente, *lblTarga;
  Edit *txtCliente, *txtTarga;
  PictureButton *impCodTariffa;
  // State: the archive to summarise.
  QLabel *lblFile;

  void impCodTariffaClick();

protected:
  void FormShow() override;
  RiepilogoPeriodo leggi(const QDate &inizio, const QDate &fine) override;
  void apriElenco(const RiepilogoPeriodo &riepilogo) override;
};

class TfrmRiepLavoro : public ElencoRiepilogo {
  Q_OBJECT
public:
  explicit TfrmRiepLavoro(QWidget *owner = nullptr);

  // Fills the summary before it is shown, with the filters and interval that the summary
  // menu shows: the customer, the rows, the interval and the total; the notice of the
  // values it could not read comes when it is shown.
  void mostra(const RiepilogoLavoro &riepilogo);

protected:
  QString titoloStampa() const override;
};
