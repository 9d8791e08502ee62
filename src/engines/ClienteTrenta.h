#pragma once
// What the customer find dialog writes into the customer panel that every thirty-line
// document shows (the tyre quotes, the 30-line quotes and transport documents).
#include <vector>

#include "engines/CallerTags.h"

std::vector<ControlWrite> ClienteInDocumentoTrenta();
