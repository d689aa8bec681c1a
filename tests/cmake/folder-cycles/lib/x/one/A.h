#pragma once
// No two leaf folders include each other, yet x and y do: x/one uses y, y uses x/two.
#include "lib/y/B.h"
