// The library's extensions, looked up by name at first use, so that the module loads
// on an implementation without them. A null table means the extension is missing,
// and the functions that need it warn "Not supported by the audio library.".
#ifndef SONDRIX_EXTENSIONS_H
#define SONDRIX_EXTENSIONS_H

#include "src/core/common.h"
#include <AL/alext.h>

namespace sondrix {

struct LoopbackCalls {
    LPALCLOOPBACKOPENDEVICESOFT open;
    LPALCISRENDERFORMATSUPPORTEDSOFT supports;
    LPALCRENDERSAMPLESSOFT render;
};

struct HrtfCalls {
    LPALCGETSTRINGISOFT get_stringi;
    LPALCRESETDEVICESOFT reset;
};

const LoopbackCalls *loopback_calls();
// Per device: the library offers ALC_SOFT_HRTF on some devices and not on others.
const HrtfCalls *hrtf_calls(ALCdevice *device);

[[gnu::cold]] void warn_unsupported();

}  // namespace sondrix

#endif
