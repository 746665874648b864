#include "value_from_bands.h"
