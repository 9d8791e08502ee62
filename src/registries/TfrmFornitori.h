#pragma once
// The supplier registry: one card per supplier in Fornitori.pro, with the company,
// its contacts, tax and payment data, what is bought from it and how, pending matters
// with the follow-up flag, notes and up to three attached files.
#include "engines/RegistryEditor.h"

class TfrmFornitori : public RegistryEditor {
  Q_OBJECT
public:
  explicit TfrmFornitori(QWidget *owner = nullptr);

  Edit *txtDitta, *txtTitolare, *txtRecapito, *txtIndirizzoRes;
  ComboEdit *txtProvRes;
  Edit *txtComuneRes, *txtCapRes, *txtPagamento, *txtTelCasa, *txtTelUff, *txtTelCel, *txtFax, *txtEmail,
      *txtCodFisc, *txtCarta, *txtScadeCarta, *txtPartitaIva, *txtIban, *txtArticoli, *txtOfferte, *txtOrdine,
      *txtQuestioni, *txtNote;
  QCheckBox *chkRicontatta;

  PictureButton *cmdFile, *cmdAnteprima, *cmdRicontatta;
  PictureButton *btnEmail, *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban;

  void cmdTrovaClick();
  void cmdFileClick();
  void cmdRicontattaClick();
  void cmdEsportaClick();
  void btnEmailClick() { scriviEmail(txtEmail); }
  void btnCodFiscClick();
  void btnPartitaIvaClick();
  void btnCartaClick();
  void btnIbanClick();
};
