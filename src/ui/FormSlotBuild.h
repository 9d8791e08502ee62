#pragma once
// The building of a global form, for the one file of each application that instantiates
// the slots of its list (VELMORA_INSTANTIATE_SLOT), where every class of the list is known.
#include <QLatin1String>
#include <QWidget>

#include "ui/FormSlot.h"

// Records a form just built, to be freed in reverse order of building.
void AnnotaFormaCostruita(QWidget *form);

// Creates a form; a form whose construction reaches itself through its slot is a fault
// of the program, caught at once rather than recursing.
template <class Class>
Class *FormSlot<Class>::get() {
  if (!form_) {
    static bool building = false;
    if (building) qFatal("The form %s reaches itself while it is built", name_);
    building = true;
    auto *form = new Class();
    building = false;
    form->setObjectName(QLatin1String(name_));
    AnnotaFormaCostruita(form);
    form_ = form;
  }
  return form_;
}

template <class Class>
Form *FormSlot<Class>::form() {
  return get();
}

#define VELMORA_INSTANTIATE_SLOT(Class, name) template class FormSlot<Class>;
