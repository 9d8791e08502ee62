/*
 * Creates one form slot for each entry of VELMORA_FORME_PNEUMATICI; the includes above give the
 * macro the full class of every listed form.
 */
#include "tyres/FormePneumatici.h"

#include "tyres/ListePneumatici.h"
#include "tyres/ListeRicevutePne.h"
#include "tyres/StampaRicPne.h"
#include "tyres/TfrmDatiVeicolo.h"
#include "tyres/TfrmDepositoPne.h"
#include "tyres/TfrmExpPneumatici.h"
#include "tyres/TfrmExpRicevutePne.h"
#include "tyres/TfrmImportaMagazzinoPne.h"
#include "tyres/TfrmMenuPneumatici.h"
#include "tyres/TfrmRicevutePne.h"
#include "tyres/TfrmStampePne.h"
#include "ui/FormSlotBuild.h"

VELMORA_FORME_PNEUMATICI(VELMORA_INSTANTIATE_SLOT)
