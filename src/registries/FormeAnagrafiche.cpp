/*
 * Expands the registry form list once more with VELMORA_INSTANTIATE_SLOT, one expansion per entry,
 * which is why each form's header is reached from here.
 */
#include "registries/FormeAnagrafiche.h"

#include "registries/RegistryExports.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmDisponibili.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "registries/TfrmRicontatta.h"
#include "registries/TfrmRicontattaFor.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "registries/TfrmTrovaFornitori.h"
#include "ui/FormSlotBuild.h"

VELMORA_FORME_ANAGRAFICHE(VELMORA_INSTANTIATE_SLOT)
