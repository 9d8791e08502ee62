/*
 * Applies each FieldRow's rules to its Edit. configureFields then gives every field a focus
 * rectangle, after all the rules are set.
 */
#include "ui/FieldTable.h"

#include <QComboBox>

#include "ui/FocusRect.h"

FocusRect *EvidenziaCampo(Edit *field) {
  // A field that already has a rectangle gets the same one back, so repeated calls never stack
  // rectangles.
  if (field->focusRect()) return field->focusRect();
  // A combo's edit is framed together with its drop-down button.
  QWidget *framed = qobject_cast<QComboBox *>(field->parentWidget()) ? field->parentWidget() : field;
  auto *rect = new FocusRect(framed);
  QString name = framed->objectName();
  // For example, "txtCodice" gives "effCodice"; a name without "txt" keeps all of it after "eff".
  if (name.startsWith("txt")) name = name.mid(3);
  rect->setObjectName("eff" + name);
  field->setFocusRect(rect);
  return rect;
}

void configureFieldRules(std::initializer_list<FieldRow> rows) {
  for (const FieldRow &row : rows) {
    Edit *field = row.field;
    field->setCapacity(row.capacity);
    field->setKeyFilter(row.filter);
    field->setCaseRule(row.caseRule, row.caseTiming, row.caseAlsoOnExit);
    field->setSuccessor(row.successor);
    field->setExitFixUp(row.fixUp);
  }
}

void configureFields(std::initializer_list<FieldRow> rows) {
  configureFieldRules(rows);
  for (const FieldRow &row : rows) EvidenziaCampo(row.field);
}
