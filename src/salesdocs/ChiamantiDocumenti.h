#pragma once
// The rows of the sales documents' forms in the shared dialogs' caller tables.
#include "engines/CallerTags.h"

RigheChiamanti ChiamantiDocumenti();
