#pragma once
// The maintenance schedule: one archive of deadlines and appointments per year. The start
// panel panAvvio tells at every showing whether deadlines of the current year are
// imminent (picture, OK button, sound), offers the day and month views of the calendar's
// date and opens the year typed in txtAnno; the card panel shows one card of that year.
// lblFile, set by "Apri", names the open year's archive for the lists, the find dialog
// and the export. The due-date check runs only when the editor is shown (no timer); its
// sound is Avviso.mp3 of the program folder, played once, and closing stops it.
#include <QCalendarWidget>

#include "engines/RegistryEditor.h"

class TfrmScadenzario : public RegistryEditor {
  Q_OBJECT
public:
  explicit TfrmScadenzario(QWidget *owner = nullptr);

  // Start panel.
  QFrame *panAvvio;
  QLabel *imgPresenti, *imgAssenti;
  Button *btnOK;
  QCalendarWidget *calAppuntamenti;
  PictureButton *btnGiorno, *btnMese;
  Edit *txtAnno;
  Button *btnApri;
  QLabel *lblFile;
  PictureButton *imgGuida, *imgEsci;

  // Card panel.
  ComboEdit *txtGiorno, *txtMese, *txtOreApp, *txtMinutiApp;
  QLabel *lblAnno, *lblData, *lblOra;
  Edit *txtAvviso, *txtConducente, *txtCodFisc, *txtRecapito, *txtVeicolo, *txtMarca, *txtModello, *txtColore,
      *txtAlimentazione, *txtTarga, *txtManutenzione, *txtDettagli, *txtOfficina, *txtCosto, *txtContatto, *txtNote;
  QCheckBox *chkDaConfermare, *chkEffettuata;
  PictureButton *cmdImporta, *cmdDaConfermare, *cmdDaEffettuare, *cmdEffettuate, *btnCodFisc;

  void btnApriClick();
  void AzzeraScheda();
  void cmdDuplicaClick() override;
  void cmdImportaClick();
  void cmdTrovaClick();
  void cmdEsportaClick();
  void cmdDaConfermareClick();
  void cmdDaEffettuareClick();
  void cmdEffettuateClick();
  void btnOKClick();
  void btnGiornoClick();
  void btnMeseClick();
  void btnCodFiscClick();

  static const QString kCaption;
  static const QString kAnnoNonValido;
  static const QString kMeseNonValido;
  static const QString kPreavvisoNonValido;

protected:
  void FormShow() override;
  void FormClose() override;
  void resizeEvent(QResizeEvent *event) override;
  void svuotaScheda() override;
  bool primaDeiControlli() override;
  bool preparaSalvataggio() override;

private:
  void controllaScadenze();
};
