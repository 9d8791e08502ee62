#pragma once
// What a person sees of the text of an edit field that has not the focus, read from the
// field as drawn: its whole text, or its beginning. Moving the cursor scrolls a line edit
// only when the text is wider than the field, so the field drawn with the cursor at the
// start shows the beginning, and a text that looks the same with the cursor at either
// end is shown whole.
#include <QImage>
#include <QLineEdit>

struct CampoMostrato {
  QLineEdit *field;

  // The field as drawn now, or with the cursor at `position` (the cursor is put back).
  QImage disegnato() const { return field->grab().toImage(); }
  QImage conCursoreA(int position) const {
    const int cursor = field->cursorPosition();
    field->setCursorPosition(position);
    const QImage image = disegnato();
    field->setCursorPosition(cursor);
    return image;
  }

  // The text's first character is in view, whole.
  bool inizio() const {
    const QImage now = disegnato();
    return now == conCursoreA(0);
  }
  // Every character of the text is in view.
  bool intero() const { return conCursoreA(0) == conCursoreA(int(field->text().size())); }
};
