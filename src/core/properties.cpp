// The funnel's one warning, out of line.
#include "src/core/properties.h"

namespace sondrix {

void warn_invalid_property()
{
    warn("Invalid property.");
}

}  // namespace sondrix
