// The library's extensions that the module looks up itself: loopback rendering, HRTF, the
// source latency, deferred updates, resampler names and the device clock.
#include "src/core/extensions.h"
#include <atomic>

namespace sondrix {

namespace {

template <typename F>
F look_up(const char *name)
{
    return reinterpret_cast<F>(alcGetProcAddress(nullptr, name));
}

template <typename F>
F look_up_al(const char *name)
{
    return reinterpret_cast<F>(alGetProcAddress(name));
}

// Under a threaded engine two first calls may both look up, and write the same values;
// the state is set after the table, so a thread that sees it set sees the table whole.
template <typename Calls, typename Fill>
const Calls *once(LookedUp<Calls> &table, Fill fill)
{
    if (table.state.load(std::memory_order_acquire) == 0) {
        table.state.store(fill(table.calls) ? 1 : -1, std::memory_order_release);
    }
    return table.ready();
}

LookedUp<SourceLatencyCalls> latency;
struct Single {
    void *call;
};
LookedUp<Single> stringi, clock, enumerate_all;  // the last has no call: its state is the answer

}  // namespace

LookedUp<LoopbackCalls> loopback_table;
LookedUp<HrtfCalls> hrtf_table;
LookedUp<DeferCalls> defer_table;

bool device_has(ALCdevice *device, const char *name, Known *known)
{
    if (!known) {
        return alcIsExtensionPresent(device, name);
    }
    if (*known == 0) {
        *known = alcIsExtensionPresent(device, name) ? 1 : -1;
    }
    return *known > 0;
}

const LoopbackCalls *look_up_loopback_calls()
{
    return once(loopback_table, [](LoopbackCalls &c) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            return false;
        }
        c.open = look_up<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
        c.supports = look_up<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
        c.render = look_up<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
        return c.open && c.supports && c.render;
    });
}

const HrtfCalls *look_up_hrtf_calls(ALCdevice *device, Known &known)
{
    const HrtfCalls *calls = once(hrtf_table, [](HrtfCalls &c) {
        c.get_stringi = look_up<LPALCGETSTRINGISOFT>("alcGetStringiSOFT");
        c.reset = look_up<LPALCRESETDEVICESOFT>("alcResetDeviceSOFT");
        return c.get_stringi && c.reset;
    });
    return calls && device_has(device, "ALC_SOFT_HRTF", &known) ? calls : nullptr;
}

const SourceLatencyCalls *source_latency_calls()
{
    return once(latency, [](SourceLatencyCalls &c) {
        c.getdv = look_up_al<LPALGETSOURCEDVSOFT>("alGetSourcedvSOFT");
        c.geti64v = look_up_al<LPALGETSOURCEI64VSOFT>("alGetSourcei64vSOFT");
        return c.getdv && c.geti64v;
    });
}

const DeferCalls *look_up_defer_calls()
{
    return once(defer_table, [](DeferCalls &c) {
        c.defer = look_up_al<LPALDEFERUPDATESSOFT>("alDeferUpdatesSOFT");
        c.process = look_up_al<LPALPROCESSUPDATESSOFT>("alProcessUpdatesSOFT");
        return c.defer && c.process;
    });
}

LPALGETSTRINGISOFT resampler_names()
{
    const Single *s = once(stringi, [](Single &c) {
        c.call = alGetProcAddress("alGetStringiSOFT");
        return c.call != nullptr;
    });
    return s ? reinterpret_cast<LPALGETSTRINGISOFT>(s->call) : nullptr;
}

LPALCGETINTEGER64VSOFT clock_call(ALCdevice *device, Known *known)
{
    const Single *s = once(clock, [](Single &c) {
        c.call = alcGetProcAddress(nullptr, "alcGetInteger64vSOFT");
        return c.call != nullptr;
    });
    return s && device_has(device, "ALC_SOFT_device_clock", known)
               ? reinterpret_cast<LPALCGETINTEGER64VSOFT>(s->call)
               : nullptr;
}

bool enumerate_all_present()
{
    return once(enumerate_all, [](Single &) {
        return alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE;
    }) != nullptr;
}

void warn_unsupported()
{
    warn("Not supported by the audio library.");
}

}  // namespace sondrix
