#pragma once
// The global forms of the sales documents, in the order buildEvery builds them. A new form of
// this application is one line of this list (and the include of its header in
// FormeDocumenti.cpp). The files of this folder reach them as formeDocumenti().frmName; the
// shell's registry of forms, Forms, derives from this struct.
#include "ui/FormSlot.h"

#define VELMORA_FORME_DOCUMENTI(X) \
  X(TfrmMenuPreventivi, frmMenuPreventivi)                   \
  X(TfrmPreventivi, frmPreventivi)                           \
  X(TfrmDDT, frmDDT)                                         \
  X(TfrmImpEsenzioneIvaPre, frmImpEsenzioneIvaPre)           \
  X(TfrmTrovaPreventivi, frmTrovaPreventivi)                 \
  X(TfrmExpPreventivi, frmExpPreventivi)                     \
  X(TfrmImportaMagazzinoPre, frmImportaMagazzinoPre)         \
  X(TfrmStampaPreventivo_Fronte, frmStampaPreventivo_Fronte) \
  X(TfrmStampaPreventivo_Retro, frmStampaPreventivo_Retro)   \
  X(TfrmImpEsenzioneIvaDDT, frmImpEsenzioneIvaDDT)           \
  X(TfrmTrovaDDT, frmTrovaDDT)                               \
  X(TfrmExpDDT, frmExpDDT)                                   \
  X(TfrmImportaMagazzinoDDT, frmImportaMagazzinoDDT)         \
  X(TfrmStampaDDT_Fronte, frmStampaDDT_Fronte)               \
  X(TfrmStampaDDT_Retro, frmStampaDDT_Retro)                 \
  X(TfrmPreventiviBrevi, frmPreventiviBrevi)                 \
  X(TfrmNumerazione_PB, frmNumerazione_PB)                   \
  X(TfrmImportaMagazzino_PB, frmImportaMagazzino_PB)         \
  X(TfrmDatiVeicolo_PB, frmDatiVeicolo_PB)                   \
  X(TfrmTrovaPreventivi_PB, frmTrovaPreventivi_PB)           \
  X(TfrmSospesi_PB, frmSospesi_PB)                           \
  X(TfrmExpPreventivi_PB, frmExpPreventivi_PB)               \
  X(TfrmAnteprimaPrev_PB, frmAnteprimaPrev_PB)               \
  X(TfrmStampaPrev_PB, frmStampaPrev_PB)                     \
  X(TfrmCrea_PDF_Prev_PB, frmCrea_PDF_Prev_PB)               \
  X(TfrmDDTBrevi, frmDDTBrevi)                               \
  X(TfrmDatiTrasporto_PB, frmDatiTrasporto_PB)               \
  X(TfrmSospesiDDT_PB, frmSospesiDDT_PB)                     \
  X(TfrmTrovaDDT_PB, frmTrovaDDT_PB)                         \
  X(TfrmExpDDT_PB, frmExpDDT_PB)                             \
  X(TfrmStampaDDT_PB, frmStampaDDT_PB)                       \
  X(TfrmAnteprimaDDT_PB, frmAnteprimaDDT_PB)                 \
  X(TfrmCrea_PDF_DDT_PB, frmCrea_PDF_DDT_PB)

VELMORA_FORME_DOCUMENTI(VELMORA_DECLARE_FORM)

struct FormeDocumenti : FormeApplicazione<FormeDocumenti> {
  VELMORA_FORME_DOCUMENTI(VELMORA_FORM_SLOT)
};

// This application's forms; valid while the registry of forms exists.
inline FormeDocumenti &formeDocumenti() { return FormeDocumenti::correnti(); }
