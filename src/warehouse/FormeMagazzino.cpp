/*
 * Expands the warehouse form list with VELMORA_INSTANTIATE_SLOT for every form; each form's header
 * must be included above for this.
 */
#include "warehouse/FormeMagazzino.h"

#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmRiepilogo.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "ui/FormSlotBuild.h"

VELMORA_FORME_MAGAZZINO(VELMORA_INSTANTIATE_SLOT)
