#pragma once
// The global forms of the customer, supplier and fleet registries, in the order buildEvery
// builds them. A new form of this application is one line of this list (and the include of its
// header in FormeAnagrafiche.cpp). The files of this folder reach them as
// formeAnagrafiche().frmName; the shell's registry of forms, Forms, derives from this struct.
#include "ui/FormSlot.h"

#define VELMORA_FORME_ANAGRAFICHE(X) \
  X(TfrmFornitori, frmFornitori)           \
  X(TfrmTrovaFornitori, frmTrovaFornitori) \
  X(TfrmExpFornitori, frmExpFornitori)     \
  X(TfrmRicontattaFor, frmRicontattaFor)   \
  X(TfrmClienti, frmClienti)               \
  X(TfrmRicontatta, frmRicontatta)         \
  X(TfrmTrovaClienti, frmTrovaClienti)     \
  X(TfrmExpClienti, frmExpClienti)         \
  X(TfrmTrovaFlotta, frmTrovaFlotta)       \
  X(TfrmFlotta, frmFlotta)                 \
  X(TfrmDisponibili, frmDisponibili)       \
  X(TfrmExpFlotta, frmExpFlotta)

VELMORA_FORME_ANAGRAFICHE(VELMORA_DECLARE_FORM)

struct FormeAnagrafiche : FormeApplicazione<FormeAnagrafiche> {
  VELMORA_FORME_ANAGRAFICHE(VELMORA_FORM_SLOT)
};

// This application's forms; valid while the registry of forms exists.
inline FormeAnagrafiche &formeAnagrafiche() { return FormeAnagrafiche::correnti(); }
