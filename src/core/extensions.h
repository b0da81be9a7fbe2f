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

// A table looked up once per process, as the library's answers never change; read
// inline once it is there, as a render, a deferred frame or a reset reads it each call.
template <class Calls>
struct LookedUp {
    Calls calls{};
    std::atomic<signed char> state{0};  // 1 there, -1 missing, 0 not looked up yet
    const Calls *ready() const { return EXPECTED(state.load(std::memory_order_acquire) > 0) ? &calls : nullptr; }
};

extern SONDRIX_LOCAL LookedUp<LoopbackCalls> loopback_table;
const LoopbackCalls *look_up_loopback_calls();
inline const LoopbackCalls *loopback_calls()
{
    const LoopbackCalls *calls = loopback_table.ready();
    return calls ? calls : look_up_loopback_calls();
}
const SourceLatencyCalls *source_latency_calls();
extern SONDRIX_LOCAL LookedUp<DeferCalls> defer_table;
const DeferCalls *look_up_defer_calls();
inline const DeferCalls *defer_calls()
{
    const DeferCalls *calls = defer_table.ready();
    return calls ? calls : look_up_defer_calls();
}
LPALGETSTRINGISOFT resampler_names();  // AL_SOFT_source_resampler
// Whether the library's device-less answers list ALC_ENUMERATE_ALL_EXT.
bool enumerate_all_present();

// Whether the device has the extension: asked of the library once where known is given
// (the record's Known; the library walks its extension string to answer), else each time.
bool device_has(ALCdevice *device, const char *name, Known *known);

// Per device, like the HRTF calls: ALC_SOFT_device_clock. known may be null (not kept).
LPALCGETINTEGER64VSOFT clock_call(ALCdevice *device, Known *known);
// Per device: the library offers ALC_SOFT_HRTF on some devices and not on others. A
// device known to have it was asked only once the table was there.
extern SONDRIX_LOCAL LookedUp<HrtfCalls> hrtf_table;
const HrtfCalls *look_up_hrtf_calls(ALCdevice *device, Known &known);
inline const HrtfCalls *hrtf_calls(ALCdevice *device, Known &known)
{
    return EXPECTED(known > 0) ? &hrtf_table.calls : look_up_hrtf_calls(device, known);
}

[[gnu::cold]] void warn_unsupported();

}  // namespace sondrix

#endif
