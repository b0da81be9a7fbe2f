// The device's HRTFs, and new attributes for an open device (HRTF on or off between
// two renders). Both need the library's ALC_SOFT_HRTF on the device.
#include "src/device/device.h"
#include "src/core/connection.h"
#include "src/device/attributes.h"
#include "src/core/extensions.h"

using namespace sondrix;

namespace {

// The device that handle holds, and its HRTF calls: ok, warned where the device has none,
// threw after the engine's TypeError.
Outcome hrtf_device(zval *handle, Device *&device, const HrtfCalls *&calls)
{
    if (UNEXPECTED(!(device = DeviceHandle::fetch(handle)))) {
        return Outcome::threw;
    }
    if (!(calls = hrtf_calls(device->al, device->hrtf))) {
        warn_unsupported();
        return Outcome::warned;
    }
    return Outcome::ok;
}

}  // namespace

ZEND_FUNCTION(sondrix_device_hrtfs)
{
    zval *handle;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_RESOURCE(handle)
    ZEND_PARSE_PARAMETERS_END();

    Device *device;
    const HrtfCalls *calls;
    Outcome found = hrtf_device(handle, device, calls);
    if (found != Outcome::ok) {
        SONDRIX_RETURN_FAILED(found);
    }
    ALCint count = 0;
    alcGetIntegerv(device->al, ALC_NUM_HRTF_SPECIFIERS_SOFT, 1, &count);
    array_init_size(return_value, count > 0 ? static_cast<uint32_t>(count) : 0);
    for (ALCint i = 0; i < count; i++) {
        const ALCchar *name = calls->get_stringi(device->al, ALC_HRTF_SPECIFIER_SOFT, i);
        add_next_index_string(return_value, name ? name : "");
    }
}

ZEND_FUNCTION(sondrix_device_reset)
{
    Device *device;
    const HrtfCalls *calls = nullptr;
    AttributeRoom room;
    Attributes attributes;
    Outcome ready = device_and_attributes(execute_data, device, room, attributes, [&calls](Device *d) {
        return (calls = hrtf_calls(d->al, d->hrtf)) ? Outcome::ok : (warn_unsupported(), Outcome::warned);
    });
    if (ready != Outcome::ok) {
        SONDRIX_RETURN_FAILED(ready);
    }
    // A lost device is not reset: the reset fails, and OpenAL Soft 1.24 then crashes
    // closing it. The result is the failed reset's all the same.
    ALCboolean reset = !lost(device->al) && calls->reset(device->al, attributes.list);
    free_attributes(attributes);
    if (!reset) {
        warn("Unable to reset device.");
        RETURN_FALSE;
    }
    device_refreshed(device);
    RETURN_TRUE;
}
