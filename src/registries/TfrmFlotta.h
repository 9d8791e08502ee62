#pragma once
// The fleet registry: one card per vehicle in Flotta_Automezzi.pro, with its technical
// and purchase data, insurance, incidents and condition, the owner, notes, the for-sale
// flag and up to three attached files.
#include "engines/RegistryEditor.h"

class TfrmFlotta : public RegistryEditor {
  Q_OBJECT
public:
  explicit TfrmFlotta(QWidget *owner = nullptr);

  ComboEdit *txtVeicolo;
  Edit *txtMarca, *txtModello, *txtColore;
  ComboEdit *txtAlimentazione;
  Edit *txtTarga, *txtImpianti, *txtTelaio, *txtImmatricolazione, *txtCilindrata, *txtCavalli, *txtDataAcq,
      *txtPrezzoAcq, *txtTelepass, *txtPosti, *txtPeso, *txtViacard, *txtLitro, *txtUso, *txtPneumatici, *txtAssi,
      *txtAmbientale, *txtOfficina, *txtCompagnia, *txtIncidenti;
  ComboEdit *txtStato;
  Edit *txtConducente, *txtCodFisc, *txtRecapito;
  QCheckBox *chkDisponibile;
  Edit *txtNote;

  PictureButton *cmdAllega, *cmdAnteprima, *cmdDisponibili;
  PictureButton *impAutomezzo, *btnCodFisc;

  void cmdTrovaClick();
  void cmdAllegaClick();
  void cmdDisponibiliClick();
  void cmdEsportaClick();
  void impAutomezzoClick();
  void btnCodFiscClick();
};
