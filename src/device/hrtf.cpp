// The device's HRTFs, and new attributes for an open device (HRTF on or off between
// two renders). Both need the library's ALC_SOFT_HRTF on the device.
#include "src/module/handles.h"
#include "src/module/extensions.h"
#include "src/device/attributes.h"

using namespace sondrix;

ZEND_FUNCTION(sondrix_device_hrtfs)
{
    zval *handle;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_RESOURCE(handle)
    ZEND_PARSE_PARAMETERS_END();

    Device *device = DeviceHandle::fetch(handle);
    if (UNEXPECTED(!device)) {
        RETURN_THROWS();
    }
    const HrtfCalls *calls = hrtf_calls(device->al);
    if (!calls) {
        warn_unsupported();
        RETURN_FALSE;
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

    Device *device = DeviceHandle::fetch(handle);
    if (UNEXPECTED(!device)) {
        RETURN_THROWS();
    }
    const HrtfCalls *calls = hrtf_calls(device->al);
    if (!calls) {
        warn_unsupported();
        RETURN_FALSE;
    }
    Attributes attributes;
    if (!read_attributes(array, device, attributes)) {
        RETURN_FALSE;  // or the error handler threw
    }
    if (array && UNEXPECTED(!(device = DeviceHandle::refetch(handle)))) {
        free_attributes(attributes);
        RETURN_THROWS();
    }
    ALCboolean reset = calls->reset(device->al, attributes.list);
    free_attributes(attributes);
    if (!reset) {
        warn("Unable to reset device.");
        RETURN_FALSE;
    }
    RETURN_TRUE;
}
