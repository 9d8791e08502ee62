#pragma once
// The work-sheet editor: one sheet of the open year's archive (named in lblFile by the
// work-sheet menu) at a time, as 32 header fields, two yes/no boxes, twenty lines of
// parts and services on the detail panel panDettagli and three attachments. New numbers a
// sheet from the settings; the customer find dialog and the article picker fill it.
// Trova, the three printouts, Esporta, Numerazione, Non riconsegnati and Importa cliente
// hide the line panel before they act.
#include <array>

#include "engines/RegistryEditor.h"

class TfrmLavoro : public RegistryEditor {
  Q_OBJECT
public:
  explicit TfrmLavoro(QWidget *owner = nullptr);

  // State: the archive's path, its year and the numbering start last read.
  QLabel *lblFile, *lblAnno, *lblInizio;

  QFrame *panNumFattura;
  Edit *txtNumScheda, *txtData, *txtPagamento;
  Edit *txtVeicolo, *txtMarca;
  Edit *txtColore;  // the chassis number, under the label "Telaio:"
  Edit *txtImmatricolazione, *txtAlimentazione, *txtTarga;
  ComboEdit *txtCarburante;
  Edit *txtKm, *txtTagliando, *txtOlio;
  Edit *txtCliente, *txtCodFisc, *txtRecapito, *txtIndirizzoRes;
  Edit *txtDataAccetta, *txtOraAccetta;
  ComboEdit *txtLuogo;
  Edit *txtMeccanico, *txtAnomalie, *txtControlli, *txtLavori, *txtRicambi, *txtRaccomandazioni;
  ComboEdit *txtStato;
  Edit *txtAnnotazioni, *txtFattura, *txtTotFattura, *txtDataRiconsegna, *txtOraRiconsegna;
  QCheckBox *chkGaranzia, *chkRiconsegnato;

  // The twenty lines; index 0 is line 01 (txtQuant01 ...).
  QFrame *panDettagli;
  std::array<Edit *, 20> txtQuant{}, txtCodice{}, txtDescrizione{}, txtPrezzo{}, txtPercSconto{};
  std::array<QCheckBox *, 20> chkEs{};
  std::array<PictureButton *, 20> impMag{};
  std::array<QLabel *, 20> lblNum{};
  Button *btnDettagli, *btnChiudi, *btnStampa;

  PictureButton *cmdAnteprima = nullptr, *cmdNumerazione = nullptr, *cmdAllega = nullptr,
                *cmdRiconsegnati = nullptr, *cmdImporta = nullptr;
  PictureButton *btnCodFisc, *impData, *impDataAccetta, *impOraAccetta, *impDataRiconsegna, *impOraRiconsegna;

  static const QString kInizioNonValido;

  // The number is the start of the series "lavoro" ("Inizio" of [Numerazione Schede Lavoro]
  // in Zizezevo_Vivirerizid.ini) plus the sheets stored; nothing is cleared when the
  // settings or the archive cannot be read.
  void cmdNuovoClick() override;
  void cmdTrovaClick();
  void cmdRiconsegnatiClick();
  void cmdEsportaClick();
  void cmdImportaClick();
  void cmdAllegaClick();
  void btnCodFiscClick();
  void btnDettagliClick();
  void btnChiudiClick();
  // Opens the article picker for line `riga` (1 to 20).
  void impMagClick(int riga);
  // The blank sheet: every field empty, the total "0,00", boxes clear, no attachment, the
  // combos with no item, no position, the panel hidden, the focus in txtVeicolo.
  void AzzeraScheda();

protected:
  void svuotaScheda() override;
  void vaiAlCampo(QWidget *control) override;
  bool preparaSalvataggio() override;
};
