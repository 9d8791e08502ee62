/*
 * Turns a Qt key event into the KeyEvent the field handlers read. The modifiers and the
 * edit-shortcut mark are set first, for every key. The key then takes the first case that fits: a
 * code from the table, an F-key code, a printable character, or the catch-all code 0xFF. A key
 * found in the table, or an F-key, therefore never carries a character, even when Qt gives it
 * text.
 */
#include "ui/KeyEvent.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {
struct KeyCode {
  int qtKey;
  quint16 code;
};

// Keys that carry a virtual-key code and no character.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, vk::Backspace}, {Qt::Key_Tab, vk::Tab},        {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Enter},        {Qt::Key_Enter, vk::Enter},    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},     {Qt::Key_Alt, vk::Alt},        {Qt::Key_AltGr, vk::Alt},        {Qt::Key_Escape, vk::Escape},
    {Qt::Key_PageUp, vk::PageUp},       {Qt::Key_PageDown, vk::PageDown}, {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},           {Qt::Key_Left, vk::Left},      {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},         {Qt::Key_Down, vk::Down},      {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
};

constexpr QKeySequence::StandardKey kEditShortcuts[] = {
    QKeySequence::SelectAll,         QKeySequence::Copy,            QKeySequence::Cut,
    QKeySequence::Paste,             QKeySequence::Undo,            QKeySequence::Redo,
    QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine, QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,   QKeySequence::SelectPreviousChar, QKeySequence::SelectNextChar,
};

// Home and End count when nothing but Shift or the keypad flag is held. With any other modifier
// they go on to the standard shortcuts, so Ctrl+End counts only if it matches one of them.
bool isEditShortcut(const QKeyEvent &event) {
  const int key = event.key();
  const bool homeOrEnd = (key == Qt::Key_Home || key == Qt::Key_End) &&
                         (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
  if (homeOrEnd) return true;
  for (QKeySequence::StandardKey shortcut : kEditShortcuts)
    if (event.matches(shortcut)) return true;
  return false;
}
}  // namespace

KeyEvent KeyEvent::fromQt(const QKeyEvent &event) {
  KeyEvent result;
  // Every modifier is kept here, not only Shift.
  result.shift = event.modifiers();
  result.editShortcut = isEditShortcut(event);
  const int key = event.key();
  for (const KeyCode &entry : kKeyCodes) {
    if (entry.qtKey == key) {
      result.key = entry.code;
      return result;
    }
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    // Qt's F-key values run consecutively, so F5 gives vk::F1 + 4 = 116.
    result.key = quint16(vk::F1 + (key - Qt::Key_F1));
    return result;
  }
  const QString text = event.text();
  // Only the first character is taken, and control characters (below 0x20, and 0x7F) give no
  // character.
  if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F)
    result.ch = text.at(0).unicode();
  else
    result.key = 0xFF;  // any other key without a character still reaches the handlers
  return result;
}
