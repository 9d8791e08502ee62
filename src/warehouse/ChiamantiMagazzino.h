#pragma once
// The rows of the warehouse's own forms in the shared dialogs' caller tables.
#include "engines/CallerTags.h"

RigheChiamanti ChiamantiMagazzino();
