#pragma once
// The global forms of the warehouse, in the order buildEvery builds them. A new form of this
// application is one line of this list (and the include of its header in FormeMagazzino.cpp).
// The files of this folder reach them as formeMagazzino().frmName; the shell's registry of
// forms, Forms, derives from this struct.
#include "ui/FormSlot.h"

#define VELMORA_FORME_MAGAZZINO(X) \
  X(TfrmMagazzino, frmMagazzino)           \
  X(TfrmGiacenza, frmGiacenza)             \
  X(TfrmSottoscorta, frmSottoscorta)       \
  X(TfrmExpMagazzino, frmExpMagazzino)     \
  X(TfrmTrovaMagazzino, frmTrovaMagazzino) \
  X(TfrmDatiPneumatici, frmDatiPneumatici) \
  X(TfrmMenuRiepilogo, frmMenuRiepilogo)   \
  X(TfrmRiepilogo, frmRiepilogo)

VELMORA_FORME_MAGAZZINO(VELMORA_DECLARE_FORM)

struct FormeMagazzino : FormeApplicazione<FormeMagazzino> {
  VELMORA_FORME_MAGAZZINO(VELMORA_FORM_SLOT)
};

// This application's forms; valid while the registry of forms exists.
inline FormeMagazzino &formeMagazzino() { return FormeMagazzino::correnti(); }
