// A device moved to an output, the same one once its server is back or another, in
// place: its contexts and every object in them stay (ALC_SOFT_reopen_device).
#include "src/device/attributes.h"
#include "src/core/extensions.h"

using namespace sondrix;

namespace {

using ReopenCall = ALCboolean(ALC_APIENTRY *)(ALCdevice *, const ALCchar *, const ALCint *);

}  // namespace

ZEND_FUNCTION(sondrix_device_reopen)
{
    zval *handle;
    char *name = nullptr;  // null: the library's default output
    size_t name_len = 0;
    HashTable *array = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_OPTIONAL
        Z_PARAM_STRING_OR_NULL(name, name_len)
        Z_PARAM_ARRAY_HT(array)
    ZEND_PARSE_PARAMETERS_END();

    Device *device = DeviceHandle::fetch(handle);
    if (UNEXPECTED(!device)) {
        RETURN_THROWS();
    }
    // Asked per device; a loopback device has it, and the library refuses it.
    auto reopen = device_has(device->al, "ALC_SOFT_reopen_device", nullptr)
                      ? reinterpret_cast<ReopenCall>(alcGetProcAddress(device->al, "alcReopenDeviceSOFT"))
                      : nullptr;
    if (!reopen) {
        warn_unsupported();
        RETURN_FALSE;
    }
    AttributeRoom room;
    Attributes attributes{nullptr, nullptr};
    if (array && zend_hash_num_elements(array) > 0) {
        if (Outcome read = read_attributes_for(handle, device, array, room, attributes); read != Outcome::ok) {
            SONDRIX_RETURN_FAILED(read);
        }
    }
    ALCboolean reopened = reopen(device->al, name, attributes.list);
    free_attributes(attributes);
    if (!reopened) {
        warn("Unable to open audio device.");
        RETURN_FALSE;
    }
    device_refreshed(device);  // the new output may take fewer
    RETURN_TRUE;
}
