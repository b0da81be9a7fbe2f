// Capture: recording from an input device into strings. The library keeps what it records
// in a ring of the size asked at open; a read takes frames off it, oldest first.
#include "src/capture/capture.h"
#include "src/buffer/formats.h"
#include "src/core/connection.h"
#include <climits>
#include <cstring>

int le_capture;

using namespace sondrix;

namespace {

void capture_dtor(zend_resource *res)
{
    if (auto *capture = static_cast<Capture *>(res->ptr)) {
        alcCaptureCloseDevice(capture->al);
        efree(capture);
    }
}

template <auto Call>
void on_capture(Capture *capture)
{
    Call(capture->al);
}

// Never more than the ring holds: some inputs report what the hardware has, without
// bound (ALSA's file input: millions of frames for a ring of one), and a read of that
// would ask for gigabytes of memory.
ALCint frames_ready(const Capture *capture)
{
    ALCint ready = 0;
    alcGetIntegerv(capture->al, ALC_CAPTURE_SAMPLES, 1, &ready);
    return ready < 0 ? 0 : (ready > capture->ring_frames ? capture->ring_frames : ready);
}

// A lost input records nothing more, and a stop handed to OpenAL Soft 1.24 then may
// wait for its server for good: it is stopped as far as the script can tell.
void stop_unless_lost(ALCdevice *al)
{
    if (!lost(al)) {
        alcCaptureStop(al);
    }
}

}  // namespace

zend_result sondrix::register_capture_type(int module_number)
{
    return CaptureHandle::register_type(capture_dtor, module_number);
}

ZEND_FUNCTION(sondrix_capture_open)
{
    char *name = nullptr;  // null: the library's default input
    size_t name_len = 0;
    zend_long frequency = 44100, format = AL_FORMAT_MONO16, frames = 44100;
    ZEND_PARSE_PARAMETERS_START(0, 4)
        Z_PARAM_OPTIONAL
        Z_PARAM_STRING_OR_NULL(name, name_len)
        Z_PARAM_LONG(frequency)
        Z_PARAM_LONG(format)
        Z_PARAM_LONG(frames)
    ZEND_PARSE_PARAMETERS_END();

    uint32_t frame_bytes = capture_frame_bytes(format);
    if (!frame_bytes) {
        warn("Invalid format.");
        RETURN_FALSE;
    }
    if (frequency < 8000 || frequency > 192000) {
        warn("Invalid frequency.");
        RETURN_FALSE;
    }
    // The ring's size reaches the library as a signed 32-bit count of bytes.
    if (frames < 1 || frames > INT_MAX / static_cast<zend_long>(frame_bytes)) {
        warn("Invalid frame count.");
        RETURN_FALSE;
    }
    ALCdevice *al = alcCaptureOpenDevice(name, static_cast<ALCuint>(frequency), static_cast<ALCenum>(format),
                                         static_cast<ALCsizei>(frames));
    if (UNEXPECTED(!al)) {
        warn("Unable to open capture device.");
        RETURN_FALSE;
    }
    auto *capture = static_cast<Capture *>(emalloc(sizeof(Capture)));
    *capture = Capture{al, frame_bytes, static_cast<ALCint>(frames)};
    RETURN_RES(CaptureHandle::wrap(capture));
}

ZEND_FUNCTION(sondrix_capture_start)
{
    act_on_handle<CaptureHandle, on_capture<alcCaptureStart>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_capture_stop)
{
    act_on_handle<CaptureHandle, on_capture<stop_unless_lost>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_capture_available)
{
    zval *handle;
    Capture *capture = parse_handle<CaptureHandle>(execute_data, handle);
    if (UNEXPECTED(!capture)) {
        RETURN_THROWS();
    }
    RETURN_LONG(frames_ready(capture));
}

ZEND_FUNCTION(sondrix_capture_read)
{
    zval *handle;
    zend_long frames = 0;
    bool all = true;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(frames, all)
    ZEND_PARSE_PARAMETERS_END();

    Capture *capture = CaptureHandle::fetch(handle);
    if (UNEXPECTED(!capture)) {
        RETURN_THROWS();
    }
    if (!all && frames < 0) {
        warn("Invalid frame count.");
        RETURN_FALSE;
    }
    // Never more than the library has ready (it would hand out nothing at all), nor more
    // than a string that the library's signed 32-bit count can fill.
    zend_long take = frames_ready(capture);
    if (!all && frames < take) {
        take = frames;
    }
    zend_long most = INT_MAX / static_cast<zend_long>(capture->frame_bytes);
    take = take < most ? take : most;
    if (take == 0) {
        RETURN_EMPTY_STRING();
    }
    size_t bytes = static_cast<size_t>(take) * capture->frame_bytes;
    zend_string *out = zend_string_alloc(bytes, 0);
    // Zeroed first: where the input runs dry the library leaves its part unwritten, and
    // the script would read whatever the memory held before.
    memset(ZSTR_VAL(out), 0, bytes);
    alcCaptureSamples(capture->al, ZSTR_VAL(out), static_cast<ALCsizei>(take));
    ZSTR_VAL(out)[bytes] = '\0';
    RETURN_NEW_STR(out);
}

ZEND_FUNCTION(sondrix_capture_close)
{
    act_on_handle<CaptureHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
