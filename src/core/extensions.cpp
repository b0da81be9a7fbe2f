// The library's extensions that the module looks up itself: loopback rendering and HRTF.
#include "src/core/extensions.h"

namespace sondrix {

namespace {

template <typename F>
F look_up(const char *name)
{
    return reinterpret_cast<F>(alcGetProcAddress(nullptr, name));
}

// Looked up once per process; the library's answers never change. Under a threaded
// engine two first calls may both look up, and write the same values.
template <typename Calls, typename Fill>
const Calls *once(Calls &calls, signed char &state, Fill fill)
{
    if (state == 0) {
        state = fill(calls) ? 1 : -1;
    }
    return state > 0 ? &calls : nullptr;
}

LoopbackCalls loopback{};
signed char loopback_state = 0;
HrtfCalls hrtf{};
signed char hrtf_state = 0;

}  // namespace

const LoopbackCalls *loopback_calls()
{
    return once(loopback, loopback_state, [](LoopbackCalls &c) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            return false;
        }
        c.open = look_up<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
        c.supports = look_up<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
        c.render = look_up<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
        return c.open && c.supports && c.render;
    });
}

const HrtfCalls *hrtf_calls(ALCdevice *device)
{
    const HrtfCalls *calls = once(hrtf, hrtf_state, [](HrtfCalls &c) {
        c.get_stringi = look_up<LPALCGETSTRINGISOFT>("alcGetStringiSOFT");
        c.reset = look_up<LPALCRESETDEVICESOFT>("alcResetDeviceSOFT");
        return c.get_stringi && c.reset;
    });
    return calls && alcIsExtensionPresent(device, "ALC_SOFT_HRTF") ? calls : nullptr;
}

void warn_unsupported()
{
    warn("Not supported by the audio library.");
}

}  // namespace sondrix
