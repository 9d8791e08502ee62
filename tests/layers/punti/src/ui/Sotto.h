#include "../common/Text.h"
