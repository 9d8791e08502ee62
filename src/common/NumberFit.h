#pragma once
// Numbers that do not fit their field. A save cuts a text to its field's capacity, but a
// number (amount, quantity, rate, total, stock) cut short would be another number: every
// save that stores numbers checks them all first and, when one is too long, names its
// field and writes nothing.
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

// The caption of the first number whose stored form (trimmed, in Windows-1252) is longer
// than its field; nothing when every number fits.
std::optional<QString> PrimoNumeroTroppoLungo(const QList<NumeroDaSalvare> &numbers);

// The warning of a save stopped by a number too long for its field.
QString MessaggioNumeroTroppoLungo(const QString &caption);
