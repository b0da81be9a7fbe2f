// Loopback devices: a mix that plays nowhere and is produced only when the script asks
// for it, as fast as the machine allows, straight into the string it gets back.
#include "src/device/device.h"
#include "src/core/extensions.h"
#include <climits>
#include <cstring>

using namespace sondrix;

namespace {

// Channels per frame of a layout, bytes per sample of a type; 0 for codes unknown here.
uint32_t channel_count(zend_long layout)
{
    constexpr uint8_t counts[] = {1, 2, 0, 4, 6, 7, 8};  // ALC_MONO_SOFT .. ALC_7POINT1_SOFT
    zend_ulong i = static_cast<zend_ulong>(layout) - ALC_MONO_SOFT;
    return i < sizeof counts ? counts[i] : 0;
}

uint32_t sample_bytes(zend_long type)
{
    constexpr uint8_t bytes[] = {1, 1, 2, 2, 4, 4, 4};  // ALC_BYTE_SOFT .. ALC_FLOAT_SOFT
    zend_ulong i = static_cast<zend_ulong>(type) - ALC_BYTE_SOFT;
    return i < sizeof bytes ? bytes[i] : 0;
}

// What a device that never had a context mixes: the zero of each sample type.
void fill_silence(char *out, size_t bytes, ALCint type)
{
    switch (type) {
    case ALC_UNSIGNED_BYTE_SOFT:
        memset(out, 0x80, bytes);
        return;
    case ALC_UNSIGNED_SHORT_SOFT:
    case ALC_UNSIGNED_INT_SOFT: {
        // Little-endian, like the library's own output: the top byte alone is 0x80.
        size_t width = type == ALC_UNSIGNED_SHORT_SOFT ? 2 : 4;
        memset(out, 0, bytes);
        for (size_t i = width - 1; i < bytes; i += width) {
            out[i] = static_cast<char>(0x80);
        }
        return;
    }
    default:
        memset(out, 0, bytes);
    }
}

constexpr zend_long min_frequency = 8000, max_frequency = 192000;

}  // namespace

ZEND_FUNCTION(sondrix_device_open_loopback)
{
    zend_long frequency = 44100, channels = ALC_STEREO_SOFT, type = ALC_SHORT_SOFT;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(frequency)
        Z_PARAM_LONG(channels)
        Z_PARAM_LONG(type)
    ZEND_PARSE_PARAMETERS_END();

    const LoopbackCalls *calls = loopback_calls();
    if (!calls) {
        warn_unsupported();
        RETURN_FALSE;
    }
    ALCdevice *al = calls->open(nullptr);
    if (UNEXPECTED(!al)) {
        warn("Unable to open audio device.");
        RETURN_FALSE;
    }
    uint32_t frame_bytes = channel_count(channels) * sample_bytes(type);
    // The library sizes its mixing memory by the rate, outside memory_limit: the rates of
    // real audio only, as capture takes.
    bool representable = frequency >= min_frequency && frequency <= max_frequency && frame_bytes;
    if (!representable || !calls->supports(al, static_cast<ALCsizei>(frequency), static_cast<ALCenum>(channels),
                                           static_cast<ALCenum>(type))) {
        alcCloseDevice(al);
        warn("Unsupported render format.");
        RETURN_FALSE;
    }
    Device *device = new_device(al);
    device->loopback = true;
    device->frequency = static_cast<ALCint>(frequency);
    device->channels = static_cast<ALCint>(channels);
    device->type = static_cast<ALCint>(type);
    device->frame_bytes = frame_bytes;
    RETURN_RES(DeviceHandle::wrap(device));
}

ZEND_FUNCTION(sondrix_device_render)
{
    zval *handle;
    zend_long frames;
    Device *device = parse_handle_int<DeviceHandle>(execute_data, handle, frames);
    if (UNEXPECTED(!device)) {
        RETURN_THROWS();
    }
    if (UNEXPECTED(!device->loopback)) {
        warn("Not a loopback device.");
        RETURN_FALSE;
    }
    // The library writes frames × frame size bytes and checks nothing: this is the bound.
    if (UNEXPECTED(frames < 1 || frames > INT_MAX / static_cast<zend_long>(device->frame_bytes))) {
        warn("Invalid frame count.");
        RETURN_FALSE;
    }
    size_t bytes = static_cast<size_t>(frames) * device->frame_bytes;
    zend_string *out = zend_string_alloc(bytes, 0);
    // Silence first: the string's memory may hold anything, and a render that writes
    // nothing must not hand it out as the mix.
    fill_silence(ZSTR_VAL(out), bytes, device->type);
    if (EXPECTED(device->had_context)) {  // the library would crash on a device that never had one
        loopback_calls()->render(device->al, ZSTR_VAL(out), static_cast<ALCsizei>(frames));
    }
    ZSTR_VAL(out)[bytes] = '\0';
    RETURN_NEW_STR(out);
}
