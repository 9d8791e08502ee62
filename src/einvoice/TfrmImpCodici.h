#pragma once
// The ten code-table pickers of the invoice editor: each lists one table of
// TabelleCodici.h and writes the chosen row, or its code, into the editor's control that
// its caller tag names. They differ only by their row of the table in TfrmImpCodici.cpp.
#include "lists/CodeTablePicker.h"

class TfrmImpTipoDocumento : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpTipoDocumento(QWidget *owner = nullptr);
};

class TfrmImpRegimeFiscale : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpRegimeFiscale(QWidget *owner = nullptr);
};

class TfrmImpStatoLiquidazione : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpStatoLiquidazione(QWidget *owner = nullptr);
};

class TfrmImpCondizioniPagamento : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpCondizioniPagamento(QWidget *owner = nullptr);
};

class TfrmImpModalitaPagamento : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpModalitaPagamento(QWidget *owner = nullptr);
};

class TfrmImpSocioUnico : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpSocioUnico(QWidget *owner = nullptr);
};

class TfrmImpEsenzioneIva : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpEsenzioneIva(QWidget *owner = nullptr);
};

class TfrmImpProvince : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpProvince(QWidget *owner = nullptr);
};

class TfrmImpDivisa : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpDivisa(QWidget *owner = nullptr);
};

class TfrmImpPaese : public CodeTablePicker {
  Q_OBJECT
public:
  explicit TfrmImpPaese(QWidget *owner = nullptr);
};
