// What a device is and offers, the devices the library lists, and device errors.
#include "src/device/device.h"
#include "src/core/property_table.h"
#include <AL/alext.h>
#include <AL/efx.h>
#include <cstring>

using namespace sondrix;

namespace {

using K = PropertyType;

enum : uint8_t { render_format = 1 };  // answered by a loopback device only

constexpr PropertyCode device_codes[] = {
    {ALC_FREQUENCY, K::integer},
    {ALC_REFRESH, K::integer},
    {ALC_SYNC, K::integer},
    {ALC_MONO_SOURCES, K::integer},
    {ALC_STEREO_SOURCES, K::integer},
    {ALC_MAJOR_VERSION, K::integer},
    {ALC_MINOR_VERSION, K::integer},
    {ALC_CONNECTED, K::integer},
    {ALC_HRTF_SOFT, K::integer},
    {ALC_HRTF_STATUS_SOFT, K::integer},
    {ALC_NUM_HRTF_SPECIFIERS_SOFT, K::integer},
    {ALC_MAX_AUXILIARY_SENDS, K::integer},
    {ALC_OUTPUT_LIMITER_SOFT, K::integer},
    {ALC_FORMAT_CHANNELS_SOFT, K::integer, 1, Access::read, render_format},
    {ALC_FORMAT_TYPE_SOFT, K::integer, 1, Access::read, render_format},
    {ALC_DEVICE_SPECIFIER, K::string},
    {ALC_ALL_DEVICES_SPECIFIER, K::string},
    {ALC_EXTENSIONS, K::string},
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
constexpr SparseTable device_lists{device_list_codes};

void return_string(zval *return_value, const ALCchar *s)
{
    if (s) {
        RETURN_STRING(s);
    }
    RETURN_EMPTY_STRING();
}

}  // namespace

ZEND_FUNCTION(sondrix_device_get)
{
    zval *handle;
    zend_long property;
    Device *device = parse_handle_int<DeviceHandle>(execute_data, handle, property);
    if (UNEXPECTED(!device)) {
        RETURN_THROWS();
    }
    ALCenum code = static_cast<ALCenum>(property);
    Property p = device_properties.find(property);
    if (p.handler == render_format && !device->loopback) {
        warn("Invalid property.");
        RETURN_FALSE;
    }
    switch (p.get) {
    case K::integer: {
        ALCint value = 0;  // left as is where the library refuses the query
        alcGetIntegerv(device->al, code, 1, &value);
        RETURN_LONG(value);
    }
    case K::string:
        return_string(return_value, alcGetString(device->al, code));
        return;
    default:
        break;
    }
    warn("Invalid property.");
    RETURN_FALSE;
}

ZEND_FUNCTION(sondrix_device_list)
{
    zend_long which = ALC_ALL_DEVICES_SPECIFIER;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(which)
    ZEND_PARSE_PARAMETERS_END();

    PropertyType kind = device_lists.find(which).get;
    if (kind == K::none) {
        warn("Invalid property.");
        RETURN_FALSE;
    }
    ALCenum code = static_cast<ALCenum>(which);
    // Without the extension the plain output list is the whole list.
    if ((code == ALC_ALL_DEVICES_SPECIFIER || code == ALC_DEFAULT_ALL_DEVICES_SPECIFIER) &&
        !alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT")) {
        code = code == ALC_ALL_DEVICES_SPECIFIER ? ALC_DEVICE_SPECIFIER : ALC_DEFAULT_DEVICE_SPECIFIER;
    }
    const ALCchar *names = alcGetString(nullptr, code);
    array_init(return_value);
    if (!names) {
        return;
    }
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

    ALCdevice *al = nullptr;
    if (handle) {
        Device *device = DeviceHandle::fetch(handle);
        if (UNEXPECTED(!device)) {
            RETURN_THROWS();
        }
        al = device->al;
    }
    RETURN_LONG(alcGetError(al));
}
