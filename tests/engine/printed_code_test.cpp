#include "printed_code.h"

#include <gtest/gtest.h>
