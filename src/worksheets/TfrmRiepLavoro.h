#pragma once
// The work-sheet summary: the summary menu (TfrmMenuRiepLavoro, opened by the work-sheet
// menu on a year) takes the interval and the optional customer and plate, and opens the
// summary (TfrmRiepLavoro): the sheets of the interval, the total of their invoiced
// amounts, quick find, printout and help.
#include <QGroupBox>

#include "lists/ListDialog.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "worksheets/RiepilogoLavoro.h"

class TfrmMenuRiepLavoro : public Form {
  Q_OBJECT
public:
  explicit TfrmMenuRiepLavoro(QWidget *owner = nullptr);

  QLabel *lblRigo01, *lblRigo02, *lblRigo03, *lblRigo04, *lblRigo05;
  QLabel *titAnno, *lblCliente, *lblTarga;
  Edit *txtAnno, *txtCliente, *txtTarga;
  PictureButton *impCodTariffa;
  QGroupBox *grpInizio, *grpFine;
  ComboEdit *txtGiornoInizio, *txtMeseInizio, *txtGiornoFine, *txtMeseFine;
  QLabel *lblAnnoInizio, *lblAnnoFine;
  QLabel *lblAttendere;
  Button *btnVisualizza, *btnEsci;
  // State: the composed dates and the archive to summarise.
  QLabel *lblDataInizio, *lblDataFine, *lblFile;

  static const QString kArchivioNonAccessibile;

  void btnVisualizzaMouseDown();
  void btnVisualizzaClick();
  void impCodTariffaClick();

protected:
  void FormShow() override;
  void FormClose() override;

private:
  void mostraAnno();
  void fermati(QWidget *field);
};

class TfrmRiepLavoro : public Form {
  Q_OBJECT
public:
  explicit TfrmRiepLavoro(QWidget *owner = nullptr);

  QLabel *lblCliente, *titTipologia, *lblRigo01, *lblRigo02;
  Edit *txtTrova;
  Button *btnTrova;
  RowList *lstRecords;
  QLabel *infIntervallo, *lblIntervallo, *infTotCosti, *lblTotCosti;
  Button *btnStampa, *btnEsci;
  PictureButton *imgGuida;
  QLabel *lblConta;

  // Fills the summary before it is shown, with the filters and interval that the summary
  // menu shows: the customer, the rows, the interval and the total; the notice of the
  // values it could not read comes when it is shown.
  void mostra(const RiepilogoLavoro &riepilogo);

  void btnTrovaClick();
  void btnStampaClick();

protected:
  void FormShow() override;
  void FormClose() override;

private:
  QString avviso_;
  static QString ultimaRicerca_;  // the last find text, for the whole run
};
