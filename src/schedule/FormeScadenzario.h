#pragma once
// The global forms of the maintenance schedule, in the order buildEvery builds them. A new
// form of this application is one line of this list (and the include of its header in
// FormeScadenzario.cpp). The files of this folder reach them as formeScadenzario().frmName;
// the shell's registry of forms, Forms, derives from this struct.
#include "ui/FormSlot.h"

#define VELMORA_FORME_SCADENZARIO(X) \
  X(TfrmScadenzario, frmScadenzario)           \
  X(TfrmConfermati, frmConfermati)             \
  X(TfrmNonConfermati, frmNonConfermati)       \
  X(TfrmDaConfermare, frmDaConfermare)         \
  X(TfrmTrovaScadenzario, frmTrovaScadenzario) \
  X(TfrmExpScadenzario, frmExpScadenzario)     \
  X(TfrmExpImminenti, frmExpImminenti)         \
  X(TfrmExpGiornaliere, frmExpGiornaliere)     \
  X(TfrmExpMensili, frmExpMensili)

VELMORA_FORME_SCADENZARIO(VELMORA_DECLARE_FORM)

struct FormeScadenzario : FormeApplicazione<FormeScadenzario> {
  VELMORA_FORME_SCADENZARIO(VELMORA_FORM_SLOT)
};

// This application's forms; valid while the registry of forms exists.
inline FormeScadenzario &formeScadenzario() { return FormeScadenzario::correnti(); }
