#pragma once
// The fixed texts a person reads on a form (captions, headings, instruction lines),
// found by their control's name.
#include <QWidget>
#include <initializer_list>

struct Didascalia {
  const char *name;  // of a label, a group box or a button
  const char *text;  // UTF-8, as the person reads it
};

// Each named control of `form` is there, not hidden, and reads its text character for
// character; a one-line label is wide enough at its font to show the text whole.
void ExpectDidascalie(const QWidget *form, std::initializer_list<Didascalia> captions);
