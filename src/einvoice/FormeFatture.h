#pragma once
// The global forms of the e-invoices, in the order buildEvery builds them. A new form of this
// application is one line of this list (and the include of its header in FormeFatture.cpp).
// The files of this folder reach them as formeFatture().frmName; the shell's registry of
// forms, Forms, derives from this struct.
#include "ui/FormSlot.h"

#define VELMORA_FORME_FATTURE(X) \
  X(TfrmMenuFattureXML, frmMenuFattureXML)                 \
  X(TfrmFattureXML, frmFattureXML)                         \
  X(TfrmAliquoteIva, frmAliquoteIva)                       \
  X(TfrmMenuRiepCosti, frmMenuRiepCosti)                   \
  X(TfrmStatistiche, frmStatistiche)                       \
  X(TfrmRiepCosti, frmRiepCosti)                           \
  X(TfrmImpTipoDocumento, frmImpTipoDocumento)             \
  X(TfrmImpDivisa, frmImpDivisa)                           \
  X(TfrmImpProvince, frmImpProvince)                       \
  X(TfrmImpRegimeFiscale, frmImpRegimeFiscale)             \
  X(TfrmImpStatoLiquidazione, frmImpStatoLiquidazione)     \
  X(TfrmImpPaese, frmImpPaese)                             \
  X(TfrmImpEsenzioneIva, frmImpEsenzioneIva)               \
  X(TfrmNumerazioneXML, frmNumerazioneXML)                 \
  X(TfrmImportaMagazzino, frmImportaMagazzino)             \
  X(TfrmTrovaFattureXML, frmTrovaFattureXML)               \
  X(TfrmSospese, frmSospese)                               \
  X(TfrmStampaFat, frmStampaFat)                           \
  X(TfrmExpFattureXML, frmExpFattureXML)                   \
  X(TfrmImpCondizioniPagamento, frmImpCondizioniPagamento) \
  X(TfrmImpModalitaPagamento, frmImpModalitaPagamento)     \
  X(TfrmImportaPreventivi, frmImportaPreventivi)           \
  X(TfrmImportaDDT, frmImportaDDT)                         \
  X(TfrmImportaLav, frmImportaLav)                         \
  X(TfrmImpSocioUnico, frmImpSocioUnico)

VELMORA_FORME_FATTURE(VELMORA_DECLARE_FORM)

struct FormeFatture : FormeApplicazione<FormeFatture> {
  VELMORA_FORME_FATTURE(VELMORA_FORM_SLOT)
};

// This application's forms; valid while the registry of forms exists.
inline FormeFatture &formeFatture() { return FormeFatture::correnti(); }
