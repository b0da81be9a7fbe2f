// Output devices: opening, closing, and the device's end, which takes its contexts and
// every object of them with it in the library.
#include "src/device/device.h"

int le_device;

using namespace sondrix;

namespace sondrix {

Device *new_device(ALCdevice *al)
{
    auto *device = static_cast<Device *>(emalloc(sizeof(Device)));
    *device = Device{};
    device->al = al;
    device->refs = 1;
    return device;
}

}  // namespace sondrix

namespace {

// Destructors give the object back and report nothing: the entry is gone whatever the
// library makes of the request.
void device_dtor(zend_resource *res)
{
    auto *device = static_cast<Device *>(res->ptr);
    if (!device) {
        return;
    }
    // Each context is destroyed, its sources and slots with it, before the device closes:
    // the library frees them with the device too, but OpenAL Soft 1.25 leaks megabytes
    // closing a device whose contexts still exist.
    for (ContextOwner *context = device->contexts; context; context = context->next) {
        forget_active(context);
        alcDestroyContext(context->al);
        context->al = nullptr;
        forget_context(context_record(context));
    }
    device->contexts = nullptr;
    forget_pending(device);
    if (current_device() == device) {
        set_current(nullptr);
    }
    alcCloseDevice(device->al);
    device->al = nullptr;
    drop(device);
}

}  // namespace

void sondrix::device_refreshed(Device *device)
{
    device->sends = 0;  // what a refused query leaves
    alcGetIntegerv(device->al, ALC_MAX_AUXILIARY_SENDS, 1, &device->sends);
    device_changed(device);
}

zend_result sondrix::register_device_type(int module_number)
{
    return DeviceHandle::register_type(device_dtor, module_number);
}

ZEND_FUNCTION(sondrix_device_open)
{
    char *name = nullptr;  // absent: the library's default device
    size_t name_len = 0;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STRING(name, name_len)
    ZEND_PARSE_PARAMETERS_END();

    ALCdevice *al = alcOpenDevice(name);
    if (UNEXPECTED(!al)) {
        warn("Unable to open audio device.");
        RETURN_FALSE;
    }
    RETURN_RES(DeviceHandle::wrap(new_device(al)));
}

ZEND_FUNCTION(sondrix_device_close)
{
    act_on_handle<DeviceHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
