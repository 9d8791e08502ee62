#pragma once
// The customer registry: one card per customer in Clienti.pro, with personal and
// company data, contacts, tax and payment data, one vehicle, pending matters with the
// follow-up flag, notes, the e-invoice recipient code and up to three attached files.
#include "engines/RegistryEditor.h"

class TfrmClienti : public RegistryEditor {
  Q_OBJECT
public:
  explicit TfrmClienti(QWidget *owner = nullptr);

  Edit *txtCognome, *txtNome, *txtDitta, *txtSesso, *txtRecapito, *txtIndirizzoRes;
  ComboEdit *txtProvRes;
  Edit *txtComuneRes, *txtCapRes, *txtDataNasc, *txtComuneNasc;
  ComboEdit *txtProvNasc;
  Edit *txtTelCasa, *txtTelUff, *txtTelCel, *txtPec, *txtEmail, *txtCodFisc, *txtCarta, *txtScadeCarta,
      *txtPartitaIva, *txtIban, *txtVeicolo, *txtMarca;
  Edit *txtColore;  // the chassis number, under the label "Telaio:"
  Edit *txtImmatricolazione, *txtAlimentazione, *txtTarga, *txtQuestioni, *txtNote, *txtCodiceDest;
  QCheckBox *chkRicontatta;

  PictureButton *cmdFile, *cmdAnteprima, *cmdRicontatta;
  PictureButton *btnEmail, *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban, *impAutomezzo;

  void cmdTrovaClick();
  void cmdFileClick();
  void cmdRicontattaClick();
  void cmdEsportaClick();
  void impAutomezzoClick();
  void btnEmailClick() { scriviEmail(txtEmail); }
  void btnCodFiscClick();
  void btnPartitaIvaClick();
  void btnCartaClick();
  void btnIbanClick();
};
