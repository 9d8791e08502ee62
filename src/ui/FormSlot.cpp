#include "ui/FormSlotBuild.h"

#include <vector>

namespace {
// The forms built, in the order they were built, to free them in reverse.
std::vector<QWidget *> builtOrder;
}  // namespace

void AnnotaFormaCostruita(QWidget *form) { builtOrder.push_back(form); }

void LiberaFormeCostruite() {
  // Taken from the list before it is freed: a form's destructor that reaches a form not
  // built yet adds it at the end, and it is freed in turn.
  while (!builtOrder.empty()) {
    QWidget *last = builtOrder.back();
    builtOrder.pop_back();
    delete last;
  }
}
