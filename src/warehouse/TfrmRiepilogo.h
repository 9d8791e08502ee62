#pragma once
// The inventory: the prompt for a category (TfrmMenuRiepilogo, an application of the
// main menu) and the inventory window it opens (TfrmRiepilogo): the articles of the
// category, or all, with cost, stock and value, the total value, quick find and printout.
// The window reads CaricaInventario when shown and warns of an unreadable archive (no
// rows) or of values it counted as 0.
#include "lists/ListDialog.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class QLabel;

class TfrmMenuRiepilogo : public Form {
  Q_OBJECT
public:
  explicit TfrmMenuRiepilogo(QWidget *owner = nullptr);

  QLabel *lblApri, *lblInformazioni, *lblAttendere;
  Edit *txtTipologia;
  Button *btnVisualizza;
  PictureButton *imgGuida, *imgEsci;

  void btnVisualizzaClick();
  void imgGuidaClick();

protected:
  void FormShow() override;
  void FormClose() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
};

class TfrmRiepilogo : public Form {
  Q_OBJECT
public:
  explicit TfrmRiepilogo(QWidget *owner = nullptr);

  QLabel *lblTipologia, *titTipologia, *lblRigo01, *lblRigo02, *infValore, *lblTotale, *panInfo;
  Edit *txtTrova;
  Button *btnTrova, *btnStampa, *btnEsci;
  RowList *lstRecords;
  PictureButton *imgGuida;

  void btnTrovaClick();
  void btnStampaClick();

  static const QString kTutti;

protected:
  void FormShow() override;
  void FormClose() override;

private:
  QString ultimaRicerca_;
};
