#include "band_colours.h"
