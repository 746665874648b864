#include "bands_from_value.h"
