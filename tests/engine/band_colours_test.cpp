#include "band_colours.h"

#include <gtest/gtest.h>
