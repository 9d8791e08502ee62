#pragma once
// Numbers that do not fit their field. A save cuts a text to its field's capacity, but a
// number (amount, quantity, rate, total, stock) cut short would be another number. One
// too long first loses its trailing decimal zeros, then a bare comma, which keeps its
// value ("1000,00" in a field of six is stored "1000"); every save that stores numbers
// checks them all first and, when one still does not fit, names its field and writes
// nothing.
#include <QList>
#include <QString>
#include <optional>

#include "common/Archive.h"

// A number about to be stored: its field, its text as shown and the caption of its field
// as the form shows it ("Prezzo:").
struct NumeroDaSalvare {
  Field field;
  QString text;
  QString caption;
};

// The text a number field stores: trimmed and, when longer than the field (in
// Windows-1252), without its trailing decimal zeros and then without a bare comma.
// It may still be too long; then the field's save stops.
QString NumeroPerCampo(const QString &text, int capacity);

// The caption of the first number whose stored form is longer than its field; nothing
// when every number fits.
std::optional<QString> PrimoNumeroTroppoLungo(const QList<NumeroDaSalvare> &numbers);

// The warning of a save stopped by a number too long for its field.
QString MessaggioNumeroTroppoLungo(const QString &caption);
