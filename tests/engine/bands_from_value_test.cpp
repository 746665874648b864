#include "bands_from_value.h"

#include <gtest/gtest.h>
