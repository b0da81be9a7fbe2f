// Loopback devices: a mix that plays nowhere and is produced only when the script asks
// for it, as fast as the machine allows, straight into the string it gets back.
#include "src/device/device.h"
#include "src/core/extensions.h"
#include "src/file/encoder.h"
#include "src/file/file_error.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <immintrin.h>

using namespace sondrix;

namespace {

// Channels per frame of a layout, bytes per sample of a type; 0 for codes unknown here.
uint32_t channel_count(zend_long layout)
{
    static constexpr uint8_t counts[] = {1, 2, 0, 4, 6, 7, 8};  // ALC_MONO_SOFT .. ALC_7POINT1_SOFT
    zend_ulong i = static_cast<zend_ulong>(layout) - ALC_MONO_SOFT;
    return i < sizeof counts ? counts[i] : 0;
}

uint32_t sample_bytes(zend_long type)
{
    static constexpr uint8_t bytes[] = {1, 1, 2, 2, 4, 4, 4};  // ALC_BYTE_SOFT .. ALC_FLOAT_SOFT
    zend_ulong i = static_cast<zend_ulong>(type) - ALC_BYTE_SOFT;
    return i < sizeof bytes ? bytes[i] : 0;
}

// The silence of each sample type, as four little-endian bytes repeated (the library's own
// output is little-endian): zero, or 0x80 in the top byte of unsigned samples.
uint32_t silence_pattern(ALCint type)
{
    switch (type) {
    case ALC_UNSIGNED_BYTE_SOFT:
        return 0x80808080u;
    case ALC_UNSIGNED_SHORT_SOFT:
        return 0x80008000u;
    case ALC_UNSIGNED_INT_SOFT:
        return 0x80000000u;
    default:
        return 0;
    }
}

void fill_bytes(char *out, size_t from, size_t bytes, uint32_t pattern)
{
    for (size_t i = from; i < bytes; i++) {
        out[i] = static_cast<char>(pattern >> (8 * (i % 4)));
    }
}

// Wide stores where the processor has them: the string is filled before every render, so
// this is as cheap per byte as a store can be (rep stosb is one instruction a byte to
// instruction counters, and a memset of 8-byte stores three times this). A render's bytes
// are whole samples, and the pattern repeats with each, so the last store may overlap.
[[gnu::target("avx2"), gnu::optimize("no-tree-loop-distribute-patterns")]]
void fill_wide(char *out, size_t bytes, uint32_t pattern)
{
    if (UNEXPECTED(bytes < 32)) {
        fill_bytes(out, 0, bytes, pattern);
        return;
    }
    const __m256i v = _mm256_set1_epi32(static_cast<int>(pattern));
    auto store = [&](size_t at) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + at), v); };
    size_t i = 0;
    for (; i + 256 <= bytes; i += 256) {  // eight stores a loop step
        store(i), store(i + 32), store(i + 64), store(i + 96);
        store(i + 128), store(i + 160), store(i + 192), store(i + 224);
    }
    for (; i + 32 <= bytes; i += 32) {
        store(i);
    }
    if (i < bytes) {
        store(bytes - 32);
    }
}

void fill_narrow(char *out, size_t bytes, uint32_t pattern)
{
    if (pattern == 0) {
        memset(out, 0, bytes);
        return;
    }
    size_t words = bytes / 4;
    for (size_t i = 0; i < words; i++) {
        memcpy(out + 4 * i, &pattern, 4);
    }
    fill_bytes(out, 4 * words, bytes, pattern);
}

const bool wide_stores = [] {
    __builtin_cpu_init();  // a constructor of its own may run before libgcc's
    return __builtin_cpu_supports("avx2") != 0;
}();

// Silence in the device's format, before the library mixes into the string: its memory
// may hold anything, and a render that writes nothing must not hand it out as the mix.
[[gnu::always_inline]] inline void fill_silence(const Device *device, char *out, size_t bytes)
{
    if (EXPECTED(wide_stores)) {
        fill_wide(out, bytes, device->silence);
    } else {
        fill_narrow(out, bytes, device->silence);
    }
}

constexpr zend_long min_frequency = 8000, max_frequency = 192000;

// Frames of the mix into out, silence first.
[[gnu::always_inline]] inline void render_into(Device *device, char *out, ALCsizei frames)
{
    fill_silence(device, out, static_cast<size_t>(frames) * device->frame_bytes);
    if (EXPECTED(device->had_context)) {  // the library would crash on a device that never had one
        loopback_table.calls.render(device->al, out, frames);  // looked up before the device opened
    }
}

// The library mixes in steps of 2,048 frames from each render call's start: chunks of
// whole steps give the bytes of one render of the same length.
constexpr ALCsizei render_step = 2048, chunk_frames = 8 * render_step;

// The frame size stands for the channels, the sample type being the same.
bool same_format(const Device *device, const Encoder *encoder)
{
    return encoder->frequency == device->frequency() && encoder->sample_type == device->type() &&
           encoder->frame_bytes == device->frame_bytes;
}

// A render beyond the stack's room, chunk by chunk, into a chunk of the engine's memory no
// bigger than the render: false once a write failed, and where a stream wrapper's code
// ended either handle or threw.
[[gnu::noinline]] bool render_in_chunks(Device *device, Encoder *encoder, zval *device_handle, zval *encoder_handle,
                                        zend_long frames)
{
    auto chunk_bytes = static_cast<size_t>(std::min<zend_long>(frames, chunk_frames)) * device->frame_bytes;
    char *chunk = static_cast<char *>(emalloc(chunk_bytes));
    const bool runs_code = encoder->stream.runs_code();  // asked before a write may free it
    bool written = true;
    for (zend_long left = frames; written;) {
        auto count = static_cast<ALCsizei>(std::min<zend_long>(left, chunk_frames));
        render_into(device, chunk, count);
        written = write_frames(encoder, chunk, count);
        left -= count;
        if (left == 0) {
            break;
        }
        if (runs_code) {
            device = DeviceHandle::refetch(device_handle);
            encoder = device ? EncoderHandle::refetch(encoder_handle) : nullptr;
            if (UNEXPECTED(!encoder)) {
                written = false;
            }
        }
    }
    efree(chunk);
    return written;
}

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
    device->frame_bytes = frame_bytes;
    device->silence = silence_pattern(static_cast<ALCint>(type));
    ALCint *format = device->format_list;
    static_assert(sizeof device->format_list == 7 * sizeof(ALCint));
    format[0] = ALC_FREQUENCY, format[1] = static_cast<ALCint>(frequency);
    format[2] = ALC_FORMAT_CHANNELS_SOFT, format[3] = static_cast<ALCint>(channels);
    format[4] = ALC_FORMAT_TYPE_SOFT, format[5] = static_cast<ALCint>(type);
    format[6] = 0;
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
    render_into(device, ZSTR_VAL(out), static_cast<ALCsizei>(frames));
    ZSTR_VAL(out)[bytes] = '\0';
    RETURN_NEW_STR(out);
}

ZEND_FUNCTION(sondrix_device_render_to)
{
    FileCall call;
    zval *device_handle, *encoder_handle;
    zend_long frames;
    ZEND_PARSE_PARAMETERS_START(3, 3)
        Z_PARAM_RESOURCE(device_handle)
        Z_PARAM_RESOURCE(encoder_handle)
        Z_PARAM_LONG(frames)
    ZEND_PARSE_PARAMETERS_END();

    Device *device = DeviceHandle::fetch(device_handle);
    Encoder *encoder = device ? EncoderHandle::fetch(encoder_handle) : nullptr;
    if (UNEXPECTED(!encoder)) {
        RETURN_THROWS();
    }
    if (UNEXPECTED(!device->loopback)) {
        warn("Not a loopback device.");
        RETURN_FALSE;
    }
    if (!same_format(device, encoder)) {
        warn("Unsupported render format.");
        RETURN_FALSE;
    }
    if (frames < 1) {
        warn("Invalid frame count.");
        RETURN_FALSE;
    }
    // A short render on the stack, as one chunk; a wrapper's code that ends a handle
    // during its write lets the write finish, as writing through the encoder does.
    char small[4096];
    bool written;
    if (EXPECTED(frames <= static_cast<zend_long>(sizeof small / device->frame_bytes))) {
        render_into(device, small, static_cast<ALCsizei>(frames));
        written = write_frames(encoder, small, frames);
    } else {
        written = render_in_chunks(device, encoder, device_handle, encoder_handle, frames);
    }
    if (UNEXPECTED(EG(exception))) {
        RETURN_THROWS();
    }
    if (!written) {
        warn_because("Unable to write file.", write_cause());
        RETURN_FALSE;
    }
    RETURN_TRUE;
}
