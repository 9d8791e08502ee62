#pragma once
// The global forms of the work sheets, in the order buildEvery builds them. A new form of this
// application is one line of this list (and the include of its header in FormeLavoro.cpp). The
// files of this folder reach them as formeLavoro().frmName; the shell's registry of forms,
// Forms, derives from this struct.
#include "ui/FormSlot.h"

#define VELMORA_FORME_LAVORO(X) \
  X(TfrmMenuLavoro, frmMenuLavoro)                   \
  X(TfrmMenuRiepLavoro, frmMenuRiepLavoro)           \
  X(TfrmLavoro, frmLavoro)                           \
  X(TfrmRiepLavoro, frmRiepLavoro)                   \
  X(TfrmImportaMagazzinoDoc, frmImportaMagazzinoDoc) \
  X(TfrmDaRiconsegnare, frmDaRiconsegnare)           \
  X(TfrmTrovaLavoro, frmTrovaLavoro)                 \
  X(TfrmExpLavoro, frmExpLavoro)                     \
  X(TfrmStampaLav, frmStampaLav)                     \
  X(TfrmAnteprimaLav, frmAnteprimaLav)               \
  X(TfrmCrea_PDF_Lav, frmCrea_PDF_Lav)               \
  X(TfrmStampaDet, frmStampaDet)

VELMORA_FORME_LAVORO(VELMORA_DECLARE_FORM)

struct FormeLavoro : FormeApplicazione<FormeLavoro> {
  VELMORA_FORME_LAVORO(VELMORA_FORM_SLOT)
};

// This application's forms; valid while the registry of forms exists.
inline FormeLavoro &formeLavoro() { return FormeLavoro::correnti(); }
