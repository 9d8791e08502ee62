#pragma once
// Brand, model and the four EU tyre label values of the article shown in the warehouse
// editor; "Applica e chiudi" writes all six back into the editor (unsaved until its Salva).
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class TfrmDatiPneumatici : public Form {
  Q_OBJECT
public:
  explicit TfrmDatiPneumatici(QWidget *owner = nullptr);

  Edit *txtMarca, *txtModello, *txtRumore;
  ComboEdit *txtConsumo, *txtAderenza, *txtOnde;
  Button *btnApplica, *btnAnnulla;

  void btnApplicaClick();
  void btnAnnullaClick() { close(); }

protected:
  void FormShow() override;
};
