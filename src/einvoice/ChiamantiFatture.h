#pragma once
// The rows of the e-invoice editor in the shared dialogs' caller tables.
#include "engines/CallerTags.h"

RigheChiamanti ChiamantiFatture();
