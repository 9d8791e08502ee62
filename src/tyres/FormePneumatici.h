#pragma once
// The global forms of the tyre deposit and the tyre quotes, in the order buildEvery builds
// them. A new form of this application is one line of this list (and the include of its header
// in FormePneumatici.cpp). The files of this folder reach them as formePneumatici().frmName;
// the shell's registry of forms, Forms, derives from this struct.
#include "ui/FormSlot.h"

#define VELMORA_FORME_PNEUMATICI(X) \
  X(TfrmMenuPneumatici, frmMenuPneumatici)           \
  X(TfrmRicevutePne, frmRicevutePne)                 \
  X(TfrmDatiVeicolo, frmDatiVeicolo)                 \
  X(TfrmSospeseRicPne, frmSospeseRicPne)             \
  X(TfrmImportaMagazzinoPne, frmImportaMagazzinoPne) \
  X(TfrmTrovaRicevutePne, frmTrovaRicevutePne)       \
  X(TfrmExpRicevutePne, frmExpRicevutePne)           \
  X(TfrmStampaRicPne, frmStampaRicPne)               \
  X(TfrmAnteprimaRicPne, frmAnteprimaRicPne)         \
  X(TfrmCrea_PDF_RicPne, frmCrea_PDF_RicPne)         \
  X(TfrmDepositoPne, frmDepositoPne)                 \
  X(TfrmScadenzePne, frmScadenzePne)                 \
  X(TfrmScadutiPne, frmScadutiPne)                   \
  X(TfrmTrovaPneumatici, frmTrovaPneumatici)         \
  X(TfrmExpPneumatici, frmExpPneumatici)             \
  X(TfrmStampaPne, frmStampaPne)                     \
  X(TfrmStampaEtichettaPne, frmStampaEtichettaPne)

VELMORA_FORME_PNEUMATICI(VELMORA_DECLARE_FORM)

struct FormePneumatici : FormeApplicazione<FormePneumatici> {
  VELMORA_FORME_PNEUMATICI(VELMORA_FORM_SLOT)
};

// This application's forms; valid while the registry of forms exists.
inline FormePneumatici &formePneumatici() { return FormePneumatici::correnti(); }
