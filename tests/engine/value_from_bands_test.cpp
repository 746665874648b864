#include "value_from_bands.h"

#include <gtest/gtest.h>
