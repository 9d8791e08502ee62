#pragma once
// The rows of the tyre forms in the shared dialogs' caller tables.
#include "engines/CallerTags.h"

RigheChiamanti ChiamantiPneumatici();
