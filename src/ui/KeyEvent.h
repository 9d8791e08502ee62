#pragma once
// The key event every field handler sees: a Windows virtual-key code (0 when the
// key only carries a character, as printable keys do) and the UTF-16 character
// (0 when the key produces none). A handler discards the key by zeroing both.
// The standard editing shortcuts (select all, copy, cut, paste, undo, redo, Home and End
// with or without Shift, Shift with a side arrow) are marked: every key filter lets them
// through, since a filter only decides which characters enter the text.
#include <QtGlobal>
#include <Qt>

class QKeyEvent;

namespace vk {
constexpr quint16 Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18,
                  Escape = 27, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37,
                  Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112;
}

struct KeyEvent {
  quint16 key = 0;
  char16_t ch = 0;
  Qt::KeyboardModifiers shift;
  bool editShortcut = false;

  void discard() { key = 0; ch = 0; }
  bool discarded() const { return key == 0 && ch == 0; }

  static KeyEvent fromQt(const QKeyEvent &event);
};
