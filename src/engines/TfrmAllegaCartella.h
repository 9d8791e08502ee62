#pragma once
// The attachment dialog: up to three files, each with a description, for the card or
// document of the form that opened it. Choosing a file copies it into the folder
// Documenti_Allegati of the program folder; the card keeps only the bare file name.
// "Applica e chiudi" writes the three names and descriptions back into the caller's
// hidden labels lblFile01..03 and lblDesc01..03, which its save stores.
#include <QFrame>
#include <array>
#include <vector>

#include "engines/CallerTags.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class TfrmAllegaCartella : public Form {
  Q_OBJECT
public:
  explicit TfrmAllegaCartella(QWidget *owner = nullptr);

  // One attachment slot; its controls carry the slot's number ("txtFile01", "btnApri01").
  struct Allegato {
    Edit *txtFile;  // read-only: the bare name of the attached file
    PictureButton *imgCancella;
    Button *btnSfoglia, *btnApri;
    Edit *txtDesc;
  };

  QFrame *panContainer;
  QLabel *imgLogo;
  std::array<Allegato, 3> allegati;
  Button *btnApplica, *btnAnnulla;
  QLabel *lblMemory;  // the caller tag

  void btnSfogliaClick(int slot);
  void btnApriClick(int slot);
  void imgCancellaClick(int slot);
  void txtFileChange(int slot);
  void btnApplicaClick();
  void btnAnnullaClick();

  // The folder of the copies, with its trailing separator.
  static QString Cartella();
  // The part of a stored attachment name that names a file in the folder: the text after
  // the last separator; empty when nothing is left that names a file there.
  static QString NomeFile(const QString &stored);

  // The callers' rows, in the order their tags are tried: every application's own, which
  // the program's shell sets at start.
  static const std::vector<Caller> &Chiamanti();
  static void ImpostaChiamanti(std::vector<Caller> chiamanti);

  static const QString kTitoloScelta;
  static const QString kFiltroScelta;
  static const QString kSovrascrivere;
  static const QString kCopiaFallita;

private:
  static std::vector<Caller> chiamanti_;
};

// What a caller's attachment command does: the dialog opened with the caller's tag and
// its current six labels, shown modally and freed when it closes.
void AllegaFile(QWidget *caller, const QString &tag);
