#pragma once
// The rows of the work sheets' own forms in the shared dialogs' caller tables.
#include "engines/CallerTags.h"

RigheChiamanti ChiamantiLavoro();
