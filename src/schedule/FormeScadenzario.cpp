/*
 * Instantiates the slot of each form listed in VELMORA_FORME_SCADENZARIO, whose headers are
 * included above.
 */
#include "schedule/FormeScadenzario.h"

#include "schedule/ListeScadenzario.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/VisteScadenzario.h"
#include "ui/FormSlotBuild.h"

VELMORA_FORME_SCADENZARIO(VELMORA_INSTANTIATE_SLOT)
