#pragma once
// The tyre deposit: one card per tyre that the shop stores for a customer or has mounted
// on the customer's vehicle, with the next job on it. The due and overdue lists and the
// find dialog load cards into this editor's instance; the receipt and the label print
// what its controls show. Its date of the next job comes only from the date picker
// (ScegliData with the tag "depositopne_datasca"). Its fields show no focus rectangle.
#include "engines/RegistryEditor.h"

class TfrmDepositoPne : public RegistryEditor {
  Q_OBJECT
public:
  explicit TfrmDepositoPne(QWidget *owner = nullptr);

  Edit *txtMarca, *txtModello;
  ComboEdit *txtStagionalita, *txtConsumo, *txtAderenza;
  Edit *txtRumore;
  ComboEdit *txtOnde, *txtPosizione;
  Edit *txtMisure, *txtBattistrada, *txtCerchio, *txtUbicazione, *txtDOT, *txtSezione, *txtSerie, *txtCarico,
      *txtVelocita;
  Edit *txtDataSca, *txtPreavviso, *txtTipoInt;
  QCheckBox *chkEffettuata;
  Edit *txtTipoVeicolo, *txtMarcaVeicolo, *txtTelaio, *txtImmatricolazione, *txtAlimentazione, *txtTarga;
  Edit *txtProprietario, *txtCodFisc, *txtRecapito, *txtNote;
  QCheckBox *chkDeposito;

  PictureButton *cmdFile = nullptr, *cmdScadenze = nullptr, *cmdScadute = nullptr, *cmdEtichetta = nullptr;
  PictureButton *impMagazzino = nullptr, *impAutomezzo = nullptr, *impProprietario = nullptr, *btnCodFisc = nullptr;

  void AzzeraScheda();
  void cmdFileClick();
  void cmdTrovaClick();
  void cmdStampaClick() override;  // the receipt for the customer
  void cmdScadenzeClick();
  void cmdScaduteClick();
  void cmdEtichettaClick();
  void cmdEsportaClick();
  void impMagazzinoClick();
  void impAutomezzoClick();
  void impProprietarioClick();
  void btnCodFiscClick();

  static const QString kCaption;
  static const QString kPreavvisoNonValido;
  // The texts chkDeposito stores: "Deposito" (the tyre in the store room) or "Montato".
  static const TestiCasella kTestiDeposito;

protected:
  void svuotaScheda() override;
};
