#pragma once
// The transport data of the 30-line transport document shown in the editor: carrier,
// destination, reason, appearance of the goods, start and delivery times, carriage terms.
// Opened with the editor's seven hidden labels, trimmed; "Applica e chiudi" writes the
// seven trimmed texts back into the labels when the tag is "ddt" (unsaved until the
// editor's Salva); any other tag writes nothing.
#include <QLabel>
#include <array>

#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class LineDocumentEditorTrenta;

class TfrmDatiTrasporto_PB : public Form {
  Q_OBJECT
public:
  explicit TfrmDatiTrasporto_PB(QWidget *owner = nullptr);

  // What the editor's transport button does: the dialog with the tag and the editor's
  // seven labels, shown modally.
  static void Apri(LineDocumentEditorTrenta &editor, const QString &tag);

  QLabel *lblIstruzioni, *lblMemory;
  Edit *txtVettore, *txtDestinazione, *txtCausale, *txtAspetto, *txtOraPartenza, *txtOraConsegna;
  ComboEdit *txtPorto;
  PictureButton *impOraPartenza, *impOraConsegna;
  Button *btnAnnulla, *btnApplica;

  void btnApplicaClick();
  void btnAnnullaClick() { close(); }
  // "Ore HH:NN del dd/mm/yyyy" of now into the field.
  void impOraPartenzaClick();
  void impOraConsegnaClick();

protected:
  void FormShow() override;
};
