#pragma once

#include <cstddef>

/// How many times this program has called operator new.
size_t CountAllocations();
