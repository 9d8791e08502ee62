/*
 * Holds the key filters, the case rules and the exit fix-up factories. Each filter has a
 * per-character test, FiltroAccetta, and a per-key-event decision, ApplicaFiltro, which discards
 * an event through the same test. Case rules and fix-ups are plain text-to-text functions. The
 * factories capture their settings inside the returned function.
 */
#include "ui/FieldRules.h"

#include "common/Numbers.h"
#include "common/Text.h"

namespace {
// An inclusive range; a single character is a range whose first and last are equal.
struct CharRange {
  char16_t first, last;
};

// The characters that the description and name fields refuse as they are typed.
constexpr CharRange kVietati[] = {
    {u'&', u'&'},       {u'/', u'/'},       {u'<', u'<'},       {u'>', u'>'},
    {0x0080, 0x0080},   {0x00A3, 0x00A3},   {0x00B0, 0x00B0},   // control code 80, pound, degree
    {0x00C0, 0x00C2},   {0x00C4, 0x00C4},   {0x00C7, 0x00CF},   {0x00D1, 0x00D4},
    {0x00D6, 0x00D6},   {0x00D9, 0x00DC},   // accented capitals
    {0x00E0, 0x00E2},   {0x00E4, 0x00E4},   {0x00E7, 0x00EF},   {0x00F1, 0x00F4},
    {0x00F6, 0x00F6},   {0x00F9, 0x00FC},   // accented small letters
};

bool inRange(char16_t ch, char16_t first, char16_t last) { return ch >= first && ch <= last; }
bool isDigit(char16_t ch) { return inRange(ch, u'0', u'9'); }
bool isAsciiLetter(char16_t ch) { return inRange(ch, u'A', u'Z') || inRange(ch, u'a', u'z'); }

bool isEditingKey(quint16 key) {
  return key == vk::Backspace || key == vk::Delete || key == vk::Left || key == vk::Right;
}

// The characters that pass each character filter.
bool passesCharacterFilter(KeyFilter filter, char16_t ch) {
  // Any filter not listed here, which includes Free and the selection filters if they ever reach
  // this function, lets every character through.
  switch (filter) {
    case KeyFilter::Cifre: return isDigit(ch);
    case KeyFilter::Importi: return isDigit(ch) || ch == u',';
    case KeyFilter::Codici: return isDigit(ch) || isAsciiLetter(ch);
    case KeyFilter::Lettere: return isAsciiLetter(ch);
    case KeyFilter::Date: return isDigit(ch) || ch == u'/';
    default: return true;
  }
}
}  // namespace

bool CaratteriVietati(char16_t ch, KeyFilter variant) {
  // The variant exemptions are checked before the table. VietatiSenzaGradi lets the degree sign
  // through and VietatiSenzaE lets the ampersand through; Vietati and every other value use the
  // whole table.
  if (variant == KeyFilter::VietatiSenzaGradi && ch == 0x00B0) return false;
  if (variant == KeyFilter::VietatiSenzaE && ch == u'&') return false;
  for (const CharRange &range : kVietati)
    if (inRange(ch, range.first, range.last)) return true;
  return false;
}

bool FiltroAccetta(KeyFilter filter, char16_t ch) {
  switch (filter) {
    case KeyFilter::Free:
      return true;
    case KeyFilter::SelezionePicker:
    case KeyFilter::SelezioneLista:
      return false;
    case KeyFilter::Vietati:
    case KeyFilter::VietatiSenzaGradi:
    case KeyFilter::VietatiSenzaE:
      // Only characters of the set are refused; characters above U+00FF (the euro
      // sign among them) pass.
      return !(inRange(ch, 0x0020, 0x00FF) && CaratteriVietati(ch, filter));
    default:
      return passesCharacterFilter(filter, ch);
  }
}

void ApplicaFiltro(KeyFilter filter, KeyEvent &event) {
  switch (filter) {
    case KeyFilter::Free:
    case KeyFilter::SelezionePicker:
    case KeyFilter::SelezioneLista:
      return;
    case KeyFilter::Vietati:
    case KeyFilter::VietatiSenzaGradi:
    case KeyFilter::VietatiSenzaE:
      if (event.ch != 0 && !FiltroAccetta(filter, event.ch)) event.discard();  // keys without a character pass
      return;
    default:
      // For the character filters, editing keys and shortcuts always pass. A character key passes
      // only if the filter accepts it: under Cifre, '7' is kept and 'a' is discarded.
      if (isEditingKey(event.key) || event.editShortcut) return;
      if (event.ch != 0 && FiltroAccetta(filter, event.ch)) return;
      event.discard();  // every other character and every other key without one
      return;
  }
}

QString ApplicaMaiuscole(CaseRule rule, const QString &text) {
  switch (rule) {
    // MaiuscoloCodice applies Trim and then UpperAscii, Maiuscolo applies only UpperAscii, and
    // TogliSpazi applies only Trim. None leaves the switch and returns the text unchanged.
    case CaseRule::MaiuscoloCodice: return UpperAscii(Trim(text));
    case CaseRule::Maiuscolo: return UpperAscii(text);
    case CaseRule::TogliSpazi: return Trim(text);
    case CaseRule::None: break;
  }
  return text;
}

ExitFixUp FixUpImporto(int decimals, const QString &emptyDefault, const QString &errorDefault) {
  // The capture by value copies decimals and both default strings into the function, so the fix-up
  // keeps working after the caller's strings are gone.
  return [=](const QString &text) { return FixImportoOnExit(text, decimals, emptyDefault, errorDefault); };
}

ExitFixUp FixUpNumero(const QString &errorDefault) {
  return [=](const QString &text) { return FixNumeroOnExit(text, errorDefault); };
}

ExitFixUp FixUpIntero(const QString &defaultText) {
  return [=](const QString &text) { return FixInteroOnExit(text, defaultText); };
}

ExitFixUp FixUpSoloVoci(const QStringList &items) {
  // Membership is tested on the trimmed text, but a match keeps the text as typed, blanks
  // included.
  return [items](const QString &text) { return items.contains(Trim(text)) ? text : QString(); };
}
