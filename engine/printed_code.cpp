#include "printed_code.h"
