#pragma once
// The code tables of the electronic invoice: every coded field of an invoice (document
// type, tax regime, payment terms, line natures, provinces, currency, countries) takes
// one of their rows, "TD01 - Fattura", whole or as its code. The pickers list them and the
// data check tests stored codes against them. No widgets here.
#include <QString>
#include <QStringList>

namespace TabelleCodici {

enum class Tabella {
  TipoDocumento,        // 18 rows, TD01 - TD27
  RegimeFiscale,        // 18 rows, RF01 - RF19 (no RF03)
  StatoLiquidazione,    // LS, LN
  CondizioniPagamento,  // TP01 - TP03
  ModalitaPagamento,    // MP01 - MP23
  SocioUnico,           // SU, SM
  NaturaIva,            // 21 natures, N1 - N7, each code padded to four characters
  Province,             // 111 Italian provinces
  Divise,               // 153 currencies
  Paesi,                // 249 countries
};

// The rows of a table, exactly as shown, in the order they are added to a list.
const QStringList &Righe(Tabella tabella);

// The code a row begins with: its text before " - ", trimmed ("N1" of "N1   - Esenti").
QString Codice(const QString &riga);

// The row whose code is `codice` (exact, letter case included), or an empty text.
QString RigaDelCodice(Tabella tabella, const QString &codice);

// True when the table holds that code.
inline bool CodiceValido(Tabella tabella, const QString &codice) {
  return !RigaDelCodice(tabella, codice).isEmpty();
}

}  // namespace TabelleCodici
