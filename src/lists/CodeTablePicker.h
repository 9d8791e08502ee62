#pragma once
// The base of the code-table pickers: a list dialog whose rows are constants of the
// dialog (document types, natures, provinces...). A double-click writes the chosen row,
// or its code, into the controls of the form that the caller tag names, and closes the
// dialog. A concrete picker is a CodeTableConfig: caption, rows, presentation and the
// table of caller tags.
#include <QStringList>
#include <vector>

#include "lists/ListDialog.h"

// One control of the caller and what a choice writes into it.
struct CodeWrite {
  enum Value { Row, Prefix, PrefixAsIs, Empty };
  QString control;      // "txtTipoDocumento"
  Value value = Row;    // the whole trimmed row, its first `length` characters trimmed or as
                        // they are ("N4" and two blanks), or nothing
  int length = 0;
};

// A caller tag (compared exactly, letter case included, with the trimmed lblMemory), the
// global instance of the form it stands for, and the controls written in this order, each
// through SetControlText so that its change rule runs.
struct CodeTarget {
  QString tag;
  QWidget *(*caller)();
  std::vector<CodeWrite> writes;
};

// The targets of a picker that serves each line of a document: tag prefix + "01" ... up
// to `lines`, each writing the same controls of its own line (names + the line number).
std::vector<CodeTarget> TargetsPerLine(const QString &tagPrefix, QWidget *(*caller)(), int lines,
                                       const std::vector<CodeWrite> &writes);

struct CodeTableConfig {
  QString caption;  // " Tabella tipi di documento"
  QStringList rows;  // in the order added; the list shows them sorted
  int fontSize = 14;
  int itemWidth = 700;
  QString title;  // of the printout
  std::vector<CodeTarget> targets;
};

class CodeTablePicker : public ListDialog {
  Q_OBJECT
public:
  CodeTablePicker(CodeTableConfig config, QWidget *owner = nullptr);

  void btnTrovaClick() override;
  // No row selected, or a tag no target knows: nothing is written. The dialog closes anyway.
  void lstRecordsDblClick() override;

protected:
  // The rows filled afresh: sorted, on alternate backgrounds, none selected.
  void FormShow() override;

private:
  // The last find text of this picker class: it lives for the whole run, never emptied.
  QString &lastFind();

  CodeTableConfig config_;
};
