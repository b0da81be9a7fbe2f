// The library's extensions' entry points, looked up by name at first use, so that the module loads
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

struct SourceLatencyCalls {  // AL_SOFT_source_latency
    LPALGETSOURCEDVSOFT getdv;
    LPALGETSOURCEI64VSOFT geti64v;
};

struct DeferCalls {  // AL_SOFT_deferred_updates
    LPALDEFERUPDATESSOFT defer;
    LPALPROCESSUPDATESSOFT process;
};

const LoopbackCalls *loopback_calls();
const SourceLatencyCalls *source_latency_calls();
const DeferCalls *defer_calls();
LPALGETSTRINGISOFT resampler_names();  // AL_SOFT_source_resampler
// Per device, like the HRTF calls: ALC_SOFT_device_clock.
LPALCGETINTEGER64VSOFT clock_call(ALCdevice *device);
// Per device: the library offers ALC_SOFT_HRTF on some devices and not on others.
const HrtfCalls *hrtf_calls(ALCdevice *device);

[[gnu::cold]] void warn_unsupported();

}  // namespace sondrix

#endif
