#pragma once
// The rows of the maintenance schedule's own forms in the shared dialogs' caller tables.
#include "engines/CallerTags.h"

RigheChiamanti ChiamantiScadenzario();
