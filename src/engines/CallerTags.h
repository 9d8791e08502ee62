#pragma once
// The dialogs that serve several forms (the date picker, the find dialogs, the attachment
// dialog) write their result straight into the global instance of the form that opened
// them, chosen by the caller tag the caller left in lblMemory. A dialog declares the shape
// of its callers' rows and looks a tag up in them, in the order the rows are tried; it
// knows no caller. Each application defines the rows of its own forms (RigheChiamanti),
// naming its instances as plain forms (formeLavoro().frmName.form()) and their controls by
// name; the program's shell, which knows every application, gathers them at start.
#include <QString>
#include <vector>

#include "dialogs/TfrmCalendario.h"
#include "lists/ListDialog.h"
#include "lists/RowFormat.h"
#include "ui/ControlText.h"
#include "ui/Services.h"

class QWidget;

// A caller: its tag, the name of its global instance and the instance.
struct Caller {
  const char *tag;
  const char *form;  // "frmLavoro"
  QWidget *(*instance)();
};

// One control of the caller and the text it receives, built like a list column without a
// width: a field trimmed, two trimmed fields joined by one blank, fixed captions between.
struct ControlWrite {
  const char *control;
  RowFormat value;
};

// The value "A + B": the two fields trimmed and joined by one blank, not trimmed again.
template <class E>
RowFormat Joined(E first, E second) {
  return {RowColumn(first, second, 0)};
}

// The controls of `first`, then those of `more`.
std::vector<ControlWrite> Seguito(std::vector<ControlWrite> first, const std::vector<ControlWrite> &more);

// What a find dialog writes into one caller: the listed controls in order, nothing else;
// or, for the archive's own editor (no controls listed), the whole card with its position.
struct FindTarget {
  Caller caller;
  std::vector<ControlWrite> writes;  // none: BrowseEditor::mostraScheda
};

// The rows one application gives the shared dialogs that write into its forms, by dialog.
struct RigheChiamanti {
  std::vector<DestinazioneData> date;  // the date picker
  std::vector<FindTarget> clienti, flotta, fornitori, articoli;  // the find dialogs
  std::vector<Caller> allegati;  // the attachment dialog
};

// The loader of a find dialog: the first target whose tag equals the caller's (letter case
// included). An unknown tag, or a caller without an instance, writes nothing.
RecordLoader LoaderFor(const ArchiveType &archive, const std::vector<FindTarget> &targets);

// The loader of a list that always loads the chosen card into its own editor (no tag):
// the whole card with its position. Nothing without an editor.
RecordLoader LoaderIntoEditor(QWidget *(*editor)());

// What a caller does to open a list dialog for itself: the dialog created with the caller
// as owner, its tag in lblMemory, shown modally and freed when it closes.
template <class Dialog>
void OpenWithTag(QWidget *owner, const QString &tag) {
  Dialog dialog(owner);
  dialog.lblMemory->setText(tag);
  showModal(dialog);
}
