// The library's extensions' entry points, looked up by name at first use, so that the module loads
// on an implementation without them. A null table means the extension is missing,
// and the functions that need it warn "Not supported by the audio library.".
#ifndef SONDRIX_EXTENSIONS_H
#define SONDRIX_EXTENSIONS_H

#include "src/core/common.h"
#include <atomic>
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
// Deferring comes twice a frame, so its table, once looked up, is read inline.
extern DeferCalls deferring;
extern std::atomic<signed char> defer_state;
const DeferCalls *look_up_defer_calls();
inline const DeferCalls *defer_calls()
{
    return EXPECTED(defer_state.load(std::memory_order_acquire) > 0) ? &deferring : look_up_defer_calls();
}
LPALGETSTRINGISOFT resampler_names();  // AL_SOFT_source_resampler
// Whether the library's device-less answers list ALC_ENUMERATE_ALL_EXT.
bool enumerate_all_present();

// Whether the device has the extension: asked of the library once where known is given
// (the record's Known; the library walks its extension string to answer), else each time.
bool device_has(ALCdevice *device, const char *name, Known *known);

// Per device, like the HRTF calls: ALC_SOFT_device_clock. known may be null (not kept).
LPALCGETINTEGER64VSOFT clock_call(ALCdevice *device, Known *known);
// Per device: the library offers ALC_SOFT_HRTF on some devices and not on others.
const HrtfCalls *hrtf_calls(ALCdevice *device, Known &known);

[[gnu::cold]] void warn_unsupported();

}  // namespace sondrix

#endif
