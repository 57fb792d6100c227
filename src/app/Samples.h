#pragma once

#include "ui/gallery/Gallery.h"

namespace Kavri {

/// Everything in the gallery.
Samples AllSamples();

}  // namespace Kavri
