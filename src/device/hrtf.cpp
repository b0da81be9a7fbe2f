// The device's HRTFs, and new attributes for an open device (HRTF on or off between
// two renders). Both need the library's ALC_SOFT_HRTF on the device.
#include "src/module/handles.h"
#include "src/module/extensions.h"
#include "src/device/attributes.h"

using namespace sondrix;

namespace {

// The device that handle holds and its HRTF calls; null after the engine's TypeError or
// the module's warning.
const HrtfCalls *hrtf_device(zval *handle, Device *&device)
{
    if (UNEXPECTED(!(device = DeviceHandle::fetch(handle)))) {
        return nullptr;
    }
    const HrtfCalls *calls = hrtf_calls(device->al);
    if (!calls) {
        warn_unsupported();
    }
    return calls;
}

}  // namespace

ZEND_FUNCTION(sondrix_device_hrtfs)
{
    zval *handle;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_RESOURCE(handle)
    ZEND_PARSE_PARAMETERS_END();

    Device *device;
    const HrtfCalls *calls = hrtf_device(handle, device);
    if (!calls) {
        RETURN_FALSE;  // after the warning, or the exception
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
    zval *handle;
    HashTable *array = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(array)
    ZEND_PARSE_PARAMETERS_END();

    Device *device;
    const HrtfCalls *calls = hrtf_device(handle, device);
    Attributes attributes;
    if (!calls || !(device = read_attributes_for(handle, device, array, attributes))) {
        RETURN_FALSE;  // after the warning, or the exception
    }
    ALCboolean reset = calls->reset(device->al, attributes.list);
    free_attributes(attributes);
    if (!reset) {
        warn("Unable to reset device.");
        RETURN_FALSE;
    }
    RETURN_TRUE;
}
