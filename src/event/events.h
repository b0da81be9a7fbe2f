// Events: what the library reports on its own threads (a source's state changed, a queued
// buffer completed, the device was lost; for the process, outputs and inputs that come,
// go or become the default), queued by the module and read when the script asks.
#ifndef SONDRIX_EVENTS_H
#define SONDRIX_EVENTS_H

#include "src/core/common.h"

namespace sondrix {

// At module shutdown: the library may call no more into a module about to be unloaded.
void end_system_events();

}  // namespace sondrix

#endif
