#pragma once
// A form declares its fields as a table, one row per field with its entry rules;
// configureFields applies the rows and gives every field its focus rectangle;
// configureFieldRules applies the rules alone (forms with a look of their own).
#include <initializer_list>

#include "ui/Edit.h"

struct FieldRow {
  Edit *field;
  int capacity = 0;  // 0: no limit
  KeyFilter filter = KeyFilter::Free;
  CaseRule caseRule = CaseRule::None;
  CaseTiming caseTiming = CaseTiming::AfterTypedChange;
  bool caseAlsoOnExit = false;
  QWidget *successor = nullptr;  // where Enter moves the focus
  ExitFixUp fixUp = {};
};

void configureFields(std::initializer_list<FieldRow> rows);
void configureFieldRules(std::initializer_list<FieldRow> rows);

// The focus rectangle of a field, named "eff" + the field's name without "txt".
FocusRect *EvidenziaCampo(Edit *field);
