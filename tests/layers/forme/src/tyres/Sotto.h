#include "schedule/FormeScadenzario.h"
