// What a device is and offers (or, with no device, the library itself; or an input device),
// the devices the library lists, and device errors.
#include "src/device/device.h"
#include "src/capture/capture.h"
#include "src/core/convert.h"
#include "src/core/extensions.h"
#include "src/core/property_table.h"
#include <AL/alext.h>
#include <AL/efx.h>
#include <cstring>

using namespace sondrix;

namespace {

using K = PropertyType;

// Which handles a code answers for, where it is not every output device alone.
enum : uint8_t { output = 1, loopback_only = 2, no_device = 4, input = 8 };
// Adds up to 13. loopback_only is left out because a loopback device carries a Device record and
// so already passes on the output bit.
constexpr uint8_t everywhere = output | no_device | input;

// The fifth value of a row is its handle mask, read back as Property::handler; a row without one
// is for output devices alone. A kind used here needs its case in sondrix_device_get, where
// whatever is neither integer nor integers64 is read as a string.
constexpr PropertyCode device_codes[] = {
    {ALC_FREQUENCY, K::integer},
    {ALC_REFRESH, K::integer},
    {ALC_SYNC, K::integer},
    {ALC_MONO_SOURCES, K::integer},
    {ALC_STEREO_SOURCES, K::integer},
    {ALC_MAJOR_VERSION, K::integer, 1, Access::read, everywhere},
    {ALC_MINOR_VERSION, K::integer, 1, Access::read, everywhere},
    {ALC_CONNECTED, K::integer, 1, Access::read, output | input},
    {ALC_CAPTURE_SAMPLES, K::integer, 1, Access::read, input},
    {ALC_EFX_MAJOR_VERSION, K::integer},
    {ALC_EFX_MINOR_VERSION, K::integer},
    {ALC_HRTF_SOFT, K::integer},
    {ALC_HRTF_STATUS_SOFT, K::integer},
    {ALC_NUM_HRTF_SPECIFIERS_SOFT, K::integer},
    {ALC_MAX_AUXILIARY_SENDS, K::integer},
    {ALC_OUTPUT_LIMITER_SOFT, K::integer},
    {ALC_FORMAT_CHANNELS_SOFT, K::integer, 1, Access::read, loopback_only},
    {ALC_FORMAT_TYPE_SOFT, K::integer, 1, Access::read, loopback_only},
    // ALC_SOFT_device_clock, in nanoseconds: the clock and the latency, alone or as a pair
    {ALC_DEVICE_CLOCK_SOFT, K::integers64},
    {ALC_DEVICE_LATENCY_SOFT, K::integers64},
    {ALC_DEVICE_CLOCK_LATENCY_SOFT, K::integers64, 2},
    {ALC_DEVICE_SPECIFIER, K::string},
    {ALC_ALL_DEVICES_SPECIFIER, K::string},
    {ALC_CAPTURE_DEVICE_SPECIFIER, K::string, 1, Access::read, input},
    {ALC_EXTENSIONS, K::string, 1, Access::read, everywhere},
    {ALC_HRTF_SPECIFIER_SOFT, K::string},
};

// Lists: every name (a run of strings ended by an empty one), or the default alone.
constexpr PropertyCode device_list_codes[] = {
    {ALC_ALL_DEVICES_SPECIFIER, K::vector},
    {ALC_DEVICE_SPECIFIER, K::vector},
    {ALC_CAPTURE_DEVICE_SPECIFIER, K::vector},
    {ALC_DEFAULT_ALL_DEVICES_SPECIFIER, K::string},
    {ALC_DEFAULT_DEVICE_SPECIFIER, K::string},
    {ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER, K::string},
};

constexpr SparseTable device_properties{device_codes};
// Kept apart from device_properties because some codes are in both with another kind:
// ALC_DEVICE_SPECIFIER is one string for a device, but a run of names here.
constexpr SparseTable device_lists{device_list_codes};

// A mask of 0 means the row named none, so it becomes output.
uint8_t answers(Property p) { return p.handler ? p.handler : uint8_t{output}; }

// The order matters: device is null for a null handle as well as for an input, so al is tested
// first. ALC_CONNECTED has mask 1 | 8 = 9: null gives 9 & 4 = 0 and is refused, an input gives 9 &
// 8 = 8 and is answered.
bool answered_by(Property p, const AlcDevice &d)
{
    uint8_t mask = answers(p);
    if (!d.al) {
        return mask & no_device;
    }
    if (!d.device) {
        return mask & input;
    }
    return (mask & output) || ((mask & loopback_only) && d.device->loopback);
}

void return_clock(const AlcDevice &d, ALCenum code, Property p, zval *return_value)
{
    LPALCGETINTEGER64VSOFT get = clock_call(d.al, d.device ? &d.device->clock : nullptr);
    if (!get) {
        warn_unsupported();
        RETURN_FALSE;
    }
    // Two slots, as many as the largest count among the clock codes; they start at zero so that a
    // query the library refuses returns zeros.
    ALCint64SOFT values[2] = {0, 0};
    get(d.al, code, p.count, values);
    if (p.count == 1) {
        RETURN_LONG(static_cast<zend_long>(values[0]));
    }
    return_int64_vector(return_value, reinterpret_cast<const int64_t *>(values), p.count);
}

}  // namespace

Outcome sondrix::alc_device_of(zval *handle, AlcDevice &out)
{
    out = AlcDevice{};
    if (!handle) {
        return Outcome::ok;
    }
    zend_resource *res = Z_RES_P(handle);
    // Asked before the fetch below, which throws for a handle of any other kind. device stays null
    // here, and that is how callers tell an input from an output.
    if (CaptureHandle::is(res)) {
        out.al = static_cast<Capture *>(res->ptr)->al;
        return Outcome::ok;
    }
    if (!(out.device = DeviceHandle::fetch(handle))) {
        return Outcome::threw;
    }
    out.al = out.device->al;
    return Outcome::ok;
}

ZEND_FUNCTION(sondrix_device_get)
{
    zval *handle;
    zend_long property;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE_OR_NULL(handle)
        Z_PARAM_LONG(property)
    ZEND_PARSE_PARAMETERS_END();
    AlcDevice d;
    if (UNEXPECTED(alc_device(handle, d) != Outcome::ok)) {
        RETURN_THROWS();
    }
    ALCenum code = static_cast<ALCenum>(property);
    Property p = device_properties.find(property);
    // The mask is checked before the library is called, so a code that does not suit the handle
    // ends in a warning and leaves no library error behind.
    if (p.get == K::none || !answered_by(p, d)) {
        warn("Invalid property.");
        RETURN_FALSE;
    }
    switch (p.get) {
    case K::integer: {
        ALCint value = 0;  // left as is where the library refuses the query
        alcGetIntegerv(d.al, code, 1, &value);
        RETURN_LONG(value);
    }
    case K::integers64:
        return_clock(d, code, p, return_value);
        return;
    default:
        return_library_string(return_value, alcGetString(d.al, code));
    }
}

ZEND_FUNCTION(sondrix_device_list)
{
    zend_long which = ALC_ALL_DEVICES_SPECIFIER;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(which)
    ZEND_PARSE_PARAMETERS_END();

    // Serves twice: none refuses the code, and later vector or string decides whether the loop
    // goes on after the first name.
    PropertyType kind = device_lists.find(which).get;
    if (kind == K::none) {
        warn("Invalid property.");
        RETURN_FALSE;
    }
    ALCenum code = static_cast<ALCenum>(which);
    // Without the extension the plain output list is the whole list.
    if ((code == ALC_ALL_DEVICES_SPECIFIER || code == ALC_DEFAULT_ALL_DEVICES_SPECIFIER) &&
        !enumerate_all_present()) {
        // The kind found above still holds, since each code is swapped for one of the same kind.
        code = code == ALC_ALL_DEVICES_SPECIFIER ? ALC_DEVICE_SPECIFIER : ALC_DEFAULT_DEVICE_SPECIFIER;
    }
    const ALCchar *names = alcGetString(nullptr, code);
    array_init(return_value);
    if (!names) {
        return;
    }
    // For "A\0BC\0\0" the lengths read are 1, 2 and 0: names moves on by 2, then by 3, and the
    // empty string ends the run. A default is a single string with nothing readable promised after
    // it, so it gets one pass; an empty one leaves the array empty.
    do {
        size_t length = strlen(names);
        if (length == 0) {
            break;
        }
        add_next_index_stringl(return_value, names, length);
        names += length + 1;
    } while (kind == K::vector);
}

ZEND_FUNCTION(sondrix_device_error)
{
    zval *handle = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_RESOURCE_OR_NULL(handle)
    ZEND_PARSE_PARAMETERS_END();
    AlcDevice d;
    if (UNEXPECTED(alc_device(handle, d) != Outcome::ok)) {
        RETURN_THROWS();
    }
    // Reading the error also clears it, so a second call returns ALC_NO_ERROR unless something
    // failed in between.
    RETURN_LONG(alcGetError(d.al));
}
