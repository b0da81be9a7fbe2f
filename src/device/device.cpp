#include "src/module/handles.h"
#include "src/device/attributes.h"

using namespace sondrix;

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

ZEND_FUNCTION(sondrix_context_create)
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
    Attributes attributes;
    if (!(device = read_attributes_for(handle, device, array, attributes))) {
        RETURN_FALSE;  // after the warning, or the exception
    }
    ALCcontext *al = alcCreateContext(device->al, attributes.list);
    free_attributes(attributes);
    if (UNEXPECTED(!al)) {
        warn("Unable to create context.");
        RETURN_FALSE;
    }
    auto *context = static_cast<Context *>(emalloc(sizeof(Context)));
    *context = Context{al, device, device->contexts, 1};
    device->contexts = context;
    device->had_context = true;
    retain(device);
    RETURN_RES(ContextHandle::wrap(context));
}

static void make_current(Context *context)
{
    if (context->al) {
        alcMakeContextCurrent(context->al);
        set_current(context);
    }
}

ZEND_FUNCTION(sondrix_context_current)
{
    act_on_handle<ContextHandle, make_current>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_process)
{
    act_on_handle<ContextHandle, on_context<alcProcessContext>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_suspend)
{
    act_on_handle<ContextHandle, on_context<alcSuspendContext>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_destroy)
{
    act_on_handle<ContextHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
