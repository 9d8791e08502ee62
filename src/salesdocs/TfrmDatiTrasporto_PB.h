#pragma once
// The transport data of the 30-line transport document shown in the editor: carrier,
// destination, reason, appearance of the goods, start and delivery times (each with its
// button for "now"), carriage terms ("Franco", "Assegnato" or free text), on the dialog of
// an editor's hidden block; "Applica e chiudi" writes into the editor for the tag "ddt".
#include "engines/DatiBloccoDialog.h"

class LineDocumentEditorTrenta;

class TfrmDatiTrasporto_PB : public DatiBloccoDialog {
  Q_OBJECT
public:
  explicit TfrmDatiTrasporto_PB(QWidget *owner = nullptr);

  static void Apri(LineDocumentEditorTrenta &editor, const QString &tag);

  Edit *txtVettore, *txtDestinazione, *txtCausale, *txtAspetto, *txtOraPartenza, *txtOraConsegna;
  ComboEdit *txtPorto;
  PictureButton *impOraPartenza, *impOraConsegna;

  // "Ore HH:NN del dd/mm/yyyy" of now into the field.
  void impOraPartenzaClick();
  void impOraConsegnaClick();
};
