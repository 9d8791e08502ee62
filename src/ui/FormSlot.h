#pragma once
// The global instances of the forms: one of each, built on first use and alive until the
// program ends. Each application declares the forms it owns in one list of its own folder
// (X(Class, name), in the order they are built by buildEvery) and a struct of their slots,
// reached through its accessor (formeLavoro().frmLavoro); an application reaches no form of
// another. The program's shell derives its registry of forms from every application's
// struct: while the registry lives, each accessor gives its part of it.
//
// Why on first use: the start builds the login form alone, so its window appears at once
// and the program holds only the widgets of the forms the person opens (resident memory
// after start about a quarter of that with every form built; see bench/). Building the
// others while the login waits would keep the start time but end with every form in
// memory; since every reach goes through a FormSlot, a form is whole whenever another
// reaches it and nothing runs behind the login. A form's cost moves to its first opening
// (about ten milliseconds on average).
#include <QtGlobal>

class Form;
class QWidget;

// One global form, built whole the first time it is reached (through ->, * or as a
// pointer), named as its member (frmName), and then kept. Its constructor may reach other
// forms, which are built first; a form that reaches itself while it is built stops the
// program. Its members are defined in FormSlotBuild.h and instantiated by the file of the
// application that lists the form, where its class is known, so a caller includes only the
// header of the class it uses.
template <class Class>
class FormSlot {
public:
  explicit FormSlot(const char *name) : name_(name) {}
  FormSlot(const FormSlot &) = delete;
  FormSlot &operator=(const FormSlot &) = delete;

  Class *get();
  Class *operator->() { return get(); }
  Class &operator*() { return *get(); }
  operator Class *() { return get(); }
  // The same form as a plain Form, for code that shows it or reaches its controls by name
  // without including its class: the dialogs that write into their caller, and the
  // applications' way back to the main menu.
  Form *form();
  // Whether the form has been built; asking builds nothing.
  bool built() const { return form_ != nullptr; }

private:
  const char *name_;
  Class *form_ = nullptr;
};

// Frees every form built, in reverse order of building. A destructor that reaches a form
// not built yet builds it, and it is freed in turn.
void LiberaFormeCostruite();

// The base of one application's struct of forms, Forme: while it lives, Forme::correnti()
// is that struct. One exists at a time (the registry's part).
template <class Forme>
class FormeApplicazione {
public:
  static Forme &correnti() {
    Q_ASSERT(istanza_);
    return *istanza_;
  }

protected:
  FormeApplicazione() {
    Q_ASSERT(!istanza_);
    istanza_ = static_cast<Forme *>(this);
  }
  ~FormeApplicazione() { istanza_ = nullptr; }
  FormeApplicazione(const FormeApplicazione &) = delete;
  FormeApplicazione &operator=(const FormeApplicazione &) = delete;

private:
  inline static Forme *istanza_ = nullptr;
};

// Applied to a list of forms: the classes declared with their slots instantiated elsewhere
// (by the list's own file), the slots as members, every slot built.
#define VELMORA_DECLARE_FORM(Class, name) \
  class Class;                            \
  extern template class FormSlot<Class>;
#define VELMORA_FORM_SLOT(Class, name) FormSlot<Class> name{#name};
#define VELMORA_BUILD_FORM(Class, name) name.get();
