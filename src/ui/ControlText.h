#pragma once
// A dialog that writes its result into another form reaches that form's controls by name
// and sets their text, whatever kind of control each is.
class QString;
class QWidget;

// The named control of a form (searched among all its descendants), or null.
QWidget *ControlOf(QWidget *form, const char *name);
// The text a caller's control shows, and writing it, whatever the kind of control
// (field, combo edit, label, memo).
QString ControlText(const QWidget *control);
void SetControlText(QWidget *control, const QString &text);
// The trimmed text of a form's named control, as a printout reads it; a name the form
// lacks is a programming error (std::logic_error).
QString TrimmedTextOf(const QWidget &form, const QString &name);
