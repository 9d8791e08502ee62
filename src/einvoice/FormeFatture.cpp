/*
 * Instantiates the form slots of the e-invoice list; each form named in that list needs its header
 * included below so that its type is complete here.
 */
#include "einvoice/FormeFatture.h"

#include "einvoice/ListeFatture.h"
#include "einvoice/TfrmAliquoteIva.h"
#include "einvoice/TfrmExpFattureXML.h"
#include "einvoice/TfrmFattureXML.h"
#include "einvoice/TfrmImpCodici.h"
#include "einvoice/TfrmImportaDocumenti.h"
#include "einvoice/TfrmImportaLav.h"
#include "einvoice/TfrmImportaMagazzino.h"
#include "einvoice/TfrmMenuFattureXML.h"
#include "einvoice/TfrmNumerazioneXML.h"
#include "einvoice/TfrmRiepCosti.h"
#include "einvoice/TfrmStampaFat.h"
#include "einvoice/TfrmStatistiche.h"
#include "ui/FormSlotBuild.h"

// Expands the list once per entry, so adding a line to VELMORA_FORME_FATTURE without its include
// stops this file compiling.
VELMORA_FORME_FATTURE(VELMORA_INSTANTIATE_SLOT)
