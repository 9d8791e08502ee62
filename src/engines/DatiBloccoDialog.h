#pragma once
// The dialogs of an editor's hidden block (the vehicle of a quote, the transport data of a
// transport document): one field per hidden label, opened with the labels' texts trimmed;
// "Applica e chiudi" writes the trimmed texts back into the labels of the caller that the
// tag names (unsaved until the editor's Salva); any other tag, or "Annulla", writes
// nothing. A dialog is a table: caption, size, the fields with their place and rules, and
// the callers with the names of their labels in the order of the fields.
#include <QLabel>
#include <QSize>
#include <QStringList>
#include <vector>

#include "engines/CallerTags.h"
#include "ui/ComboEdit.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

struct CampoBlocco {
  const char *nome, *etichetta;
  QRect posto;
  int capacita;
  CaseRule maiuscole = CaseRule::None;
  QStringList voci = {};  // a combo edit's items (free text too); none: an edit
};

// A caller: its tag and instance, and the names of its labels in the order of the fields.
struct ChiamanteBlocco {
  Caller caller;
  std::vector<const char *> etichette;
};

struct ConfigBlocco {
  QString caption;
  QSize dimensioni;
  std::vector<CampoBlocco> campi;  // in the order of the Enter ring
  std::vector<ChiamanteBlocco> chiamanti;
};

class DatiBloccoDialog : public Form {
  Q_OBJECT
public:
  QLabel *lblIstruzioni, *lblMemory;
  Button *btnAnnulla, *btnApplica;

  // What an editor's button does: the dialog with the tag and the caller's labels, trimmed,
  // shown modally.
  template <class Dialog>
  static void Apri(QWidget *owner, const QString &tag) {
    Dialog dialog(owner);
    dialog.lblMemory->setText(tag);
    dialog.riempiDalChiamante();
    showModal(dialog);
  }

  void btnApplicaClick();
  void btnAnnullaClick() { close(); }

protected:
  DatiBloccoDialog(ConfigBlocco config, QWidget *owner);
  void FormShow() override;
  // The field of that name, an edit or a combo edit.
  QWidget *campo(const char *nome) const;
  Edit *edit(const char *nome) const;

private:
  void riempiDalChiamante();
  const ChiamanteBlocco *chiamante() const;  // the one the tag names, if built

  ConfigBlocco config_;
};
