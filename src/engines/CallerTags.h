#pragma once
// The dialogs that serve several forms (the find dialogs, the attachment dialog) write
// their result straight into the global instance of the form that opened them, chosen by
// the caller tag the caller left in lblMemory. Each dialog keeps one table of its callers
// in the order the tags are tried. It names each caller's instance as a plain form
// (forms().frmName.form()) and reaches its controls by name, so it needs no caller's class.
#include <QString>
#include <vector>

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

// What a find dialog writes into one caller: the listed controls in order, nothing else;
// or, for the archive's own editor (no controls listed), the whole card with its position.
struct FindTarget {
  Caller caller;
  std::vector<ControlWrite> writes;  // none: RegistryEditor::mostraScheda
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
