#pragma once
// The vehicle of the document shown in an editor: type, make and model, chassis number,
// first registration, fuel and plate. Opened with the editor's six hidden labels, trimmed;
// "Applica e chiudi" writes the six trimmed texts back into the labels of the caller that
// the tag names (unsaved until the editor's Salva); any other tag writes nothing.
#include <QLabel>
#include <array>
#include <vector>

#include "registries/CallerTags.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

// A caller of the vehicle dialog: its tag and instance, and the names of its six labels in
// the order of the fields (type, make, chassis, registration, fuel, plate).
struct ChiamanteVeicolo {
  Caller caller;
  std::array<const char *, 6> etichette;
};

class TfrmDatiVeicolo : public Form {
  Q_OBJECT
public:
  explicit TfrmDatiVeicolo(QWidget *owner = nullptr);

  // The editors' six hidden labels of the vehicle, in the order of the fields.
  static constexpr std::array<const char *, 6> kEtichette = {
      "memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione", "memTarga"};

  // What an editor's vehicle button does: the dialog with the tag and the caller's six
  // labels, shown modally.
  static void Apri(QWidget *owner, const QString &tag);

  QLabel *lblIstruzioni, *lblMemory;
  Edit *txtVeicolo, *txtMarca, *txtColore, *txtImmatricolazione, *txtAlimentazione, *txtTarga;
  Button *btnAnnulla, *btnApplica;

  void btnApplicaClick();
  void btnAnnullaClick() { close(); }

protected:
  // A dialog of this shape for other callers gives its own table.
  TfrmDatiVeicolo(std::vector<ChiamanteVeicolo> chiamanti, QWidget *owner);
  void FormShow() override;
  // Takes the tag and the six labels of the caller it names, then shows the dialog modally.
  void mostraPer(const QString &tag);

private:
  std::array<Edit *, 6> campi() const;
  const ChiamanteVeicolo *chiamante() const;  // the one the tag names, if built

  std::vector<ChiamanteVeicolo> chiamanti_;
};
