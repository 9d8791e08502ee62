#pragma once
// Adds a quantity to the stock of the article shown in the warehouse editor, or takes
// it away, and puts the new stock back into the editor (unsaved until its Salva).
// The editor chooses the mode with the text of lblAggiunta.
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class QLabel;

class TfrmGiacenza : public Form {
  Q_OBJECT
public:
  explicit TfrmGiacenza(QWidget *owner = nullptr);

  QLabel *lblGiacenza, *lblAggiunta;
  Edit *txtGiacenza, *txtAggiunta, *txtTotale;
  Button *btnTotale, *btnAggiorna, *btnChiudi;

  void btnTotaleClick() { calcolaTotale(); }
  void btnAggiornaClick();
  void btnChiudiClick() { close(); }

  static const QString kAggiungere, kSottrarre, kNonNumero;

private:
  bool calcolaTotale();  // false: a value was not a number and was named
};
