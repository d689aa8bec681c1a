#pragma once
#include "lib/x/two/C.h"
