/*
 * Instantiates one form slot for each entry of the work sheets' form list, matching the header's
 * declarations.
 */
#include "worksheets/FormeLavoro.h"

#include "worksheets/ListeLavoro.h"
#include "worksheets/StampaLavoro.h"
#include "worksheets/TfrmExpLavoro.h"
#include "worksheets/TfrmImportaMagazzinoDoc.h"
#include "worksheets/TfrmLavoro.h"
#include "worksheets/TfrmMenuLavoro.h"
#include "worksheets/TfrmRiepLavoro.h"
#include "ui/FormSlotBuild.h"

VELMORA_FORME_LAVORO(VELMORA_INSTANTIATE_SLOT)
