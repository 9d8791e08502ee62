#pragma once
// The vehicle of the document shown in an editor: type, make and model, chassis number,
// first registration, fuel and plate (its letters a-z upper-cased as typed), on the
// dialog of an editor's hidden block. A dialog of the same fields for other callers
// derives and passes its own caption, size and callers to the protected constructor.
#include "engines/DatiBloccoDialog.h"

class TfrmDatiVeicolo : public DatiBloccoDialog {
  Q_OBJECT
public:
  explicit TfrmDatiVeicolo(QWidget *owner = nullptr);

  // What an editor's vehicle button does: the dialog with the tag and the caller's six
  // labels, shown modally.
  static void Apri(QWidget *owner, const QString &tag) { DatiBloccoDialog::Apri<TfrmDatiVeicolo>(owner, tag); }

  Edit *txtVeicolo, *txtMarca, *txtColore, *txtImmatricolazione, *txtAlimentazione, *txtTarga;

  // The editors' six hidden labels of the vehicle, in the order of the fields.
  inline static const std::vector<const char *> kEtichette = {
      "memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione", "memTarga"};

protected:
  TfrmDatiVeicolo(const QString &caption, QSize size, std::vector<ChiamanteBlocco> chiamanti, QWidget *owner);
};
