#pragma once
// The VAT exemption nature picker of the 50-line sales documents: the 21 natures; a
// double-click gives the line its nature and empties its rate. Each family is one
// configuration (its editor's instance and its tag prefix) of the code-table picker.
#include "lists/CodeTablePicker.h"

// The nature picker of a line-document family: tags `tagPrefix` + "01" ... "50" write the
// row's first four characters as they are ("N4" and two blanks) into txtEsenzNN of
// `editor`, then empty its txtPercIvaNN (whose change rule keeps the nature).
CodeTableConfig NaturaPerLinea(QWidget *(*editor)(), const QString &tagPrefix);

class TfrmImpEsenzioneIvaPre : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpEsenzioneIvaPre(QWidget *owner = nullptr);
};

// The same picker for the transport document's lines: tags "esenz_ddt_01" ... "esenz_ddt_50".
class TfrmImpEsenzioneIvaDDT : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpEsenzioneIvaDDT(QWidget *owner = nullptr);
};
