#pragma once
// The rows of the registries' own forms in the shared dialogs' caller tables.
#include "engines/CallerTags.h"

RigheChiamanti ChiamantiAnagrafiche();
