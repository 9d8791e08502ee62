#pragma once
// The entry rules of edit fields: key filters, case rules and the exit fix-ups
// of numeric fields. Each field is configured with a row of these values; the
// functions here work on the key event or the text alone.
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/KeyEvent.h"

enum class KeyFilter {
  Free,               // nothing is discarded
  Cifre,              // 0-9
  Importi,            // 0-9 and the comma
  Codici,             // 0-9, A-Z, a-z
  Lettere,            // A-Z, a-z
  Date,               // 0-9 and /
  Vietati,            // every character but the forbidden set
  VietatiSenzaGradi,  // the forbidden set without the degree sign
  VietatiSenzaE,      // the forbidden set without the ampersand
  SelezionePicker,    // value chosen in a picker dialog, never typed
  SelezioneLista,     // value chosen from the combo's drop-down list
};

enum class CaseRule { None, MaiuscoloCodice, Maiuscolo, TogliSpazi };
enum class CaseTiming { AfterTypedChange, AfterKeyRelease };

// True when ch belongs to the forbidden set of the filter (Vietati and its variants).
bool CaratteriVietati(char16_t ch, KeyFilter variant = KeyFilter::Vietati);

// Applies a character filter (Cifre ... Vietati and variants) to the event; the Enter
// chain is not part of this and runs before it. Free and the selection filters pass, and
// so do the editing shortcuts (KeyEvent::editShortcut) under every filter.
void ApplicaFiltro(KeyFilter filter, KeyEvent &event);

// True when the filter lets the character be typed into its field. The selection
// filters let none: their value is chosen, never typed.
bool FiltroAccetta(KeyFilter filter, char16_t ch);

// The text a case rule turns `text` into.
QString ApplicaMaiuscole(CaseRule rule, const QString &text);

// A numeric field's exit fix-up: the text left in the field when it loses the focus.
using ExitFixUp = std::function<QString(const QString &)>;
ExitFixUp FixUpImporto(int decimals, const QString &emptyDefault, const QString &errorDefault);
ExitFixUp FixUpNumero(const QString &errorDefault);
ExitFixUp FixUpIntero(const QString &defaultText);
// A pick list keeps on leaving only a text that is exactly one of its items (blanks
// around it aside); anything else is emptied.
ExitFixUp FixUpSoloVoci(const QStringList &items);
