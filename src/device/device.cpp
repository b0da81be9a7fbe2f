#include "src/module/handles.h"

using namespace sondrix;

ZEND_FUNCTION(sondrix_device_open)
{
    char *name = nullptr;  // absent: the library's default device
    size_t name_len = 0;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STRING(name, name_len)
    ZEND_PARSE_PARAMETERS_END();

    ALCdevice *device = alcOpenDevice(name);
    if (UNEXPECTED(!device)) {
        warn("Unable to open audio device.");
        RETURN_FALSE;
    }
    RETURN_RES(Device::wrap(device));
}

ZEND_FUNCTION(sondrix_device_close)
{
    act_on_handle<Device, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_create)
{
    zval *handle;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_RESOURCE(handle)
    ZEND_PARSE_PARAMETERS_END();

    ALCdevice *device = Device::fetch(handle);
    if (UNEXPECTED(!device)) {
        RETURN_THROWS();
    }
    ALCcontext *context = alcCreateContext(device, nullptr);
    if (UNEXPECTED(!context)) {
        warn("Unable to create context.");
        RETURN_FALSE;
    }
    RETURN_RES(Context::wrap(context));
}

ZEND_FUNCTION(sondrix_context_current)
{
    act_on_handle<Context, alcMakeContextCurrent>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_process)
{
    act_on_handle<Context, alcProcessContext>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_suspend)
{
    act_on_handle<Context, alcSuspendContext>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_destroy)
{
    act_on_handle<Context, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
