// Whether the library still reaches a device's output or input (ALC_EXT_disconnect, in
// every library the module runs on). Some calls on a lost device crash or stall the
// library (OpenAL Soft 1.24 segfaults closing a device after a reset of it failed), so
// the module asks first and does not hand them over.
#ifndef SONDRIX_CONNECTION_H
#define SONDRIX_CONNECTION_H

#include "src/core/common.h"

namespace sondrix {

inline bool lost(ALCdevice *al)
{
    ALCint connected = 1;
    alcGetIntegerv(al, ALC_CONNECTED, 1, &connected);
    return connected == 0;
}

}  // namespace sondrix

#endif
