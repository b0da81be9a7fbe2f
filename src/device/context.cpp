// Contexts: made on a device, made current, processed and suspended, ended; and the
// world of the current one (distance model, Doppler, the library's strings) with its
// error state, which act on whatever context is current.
#include "src/device/device.h"
#include "src/device/attributes.h"
#include "src/core/convert.h"
#include "src/core/property_table.h"
#include "src/source/source.h"
#include <AL/alext.h>

int le_context;

using namespace sondrix;

namespace sondrix {

void forget_context(Context *context)
{
    if (context->spare_slots) {
        efree(context->spare_slots);
        context->spare_slots = nullptr;
    }
    context->spare_count = context->spare_room = 0;
}

}  // namespace sondrix

namespace {

void context_dtor(zend_resource *res)
{
    auto *context = static_cast<Context *>(res->ptr);
    if (!context) {
        return;
    }
    if (context->al) {
        ContextOwner **link = &context->device->contexts;
        while (*link != context) {
            link = &(*link)->next;
        }
        *link = context->next;
        // The library forgets a current context that it destroys, and frees its sources
        // and slots with it.
        if (current_context() == context) {
            set_current(nullptr);
        }
        forget_active(context);
        alcDestroyContext(context->al);
        context->al = nullptr;
        forget_context(context);
    }
    drop(context);
}

void make_current(Context *context)
{
    if (context->al) {
        activate(context);
        set_current(context);
    }
}

template <auto Call>
void on_context(Context *context)
{
    if (context->al) {  // once gone, its address may be another's now
        Call(context->al);
    }
}

using K = PropertyType;

constexpr PropertyCode world_codes[] = {
    {AL_DISTANCE_MODEL, K::integer},
    {AL_DOPPLER_FACTOR, K::floating},
    {AL_SPEED_OF_SOUND, K::floating},
    {AL_SOURCE_DISTANCE_MODEL, K::boolean},
    {AL_NUM_RESAMPLERS_SOFT, K::integer, 1, Access::read},
    {AL_DEFAULT_RESAMPLER_SOFT, K::integer, 1, Access::read},
    {AL_VENDOR, K::string, 1, Access::read},
    {AL_VERSION, K::string, 1, Access::read},
    {AL_RENDERER, K::string, 1, Access::read},
    {AL_EXTENSIONS, K::string, 1, Access::read},
};
constexpr SparseTable world_properties{world_codes};

}  // namespace

zend_result sondrix::register_context_type(int module_number)
{
    return ContextHandle::register_type(context_dtor, module_number);
}

ZEND_FUNCTION(sondrix_context_create)
{
    Device *device;
    Attributes attributes;
    Outcome read = device_and_attributes(execute_data, device, attributes, [](Device *) { return Outcome::ok; });
    if (read != Outcome::ok) {
        SONDRIX_RETURN_FAILED(read);
    }
    ALCcontext *al = alcCreateContext(device->al, attributes.list);
    free_attributes(attributes);
    if (UNEXPECTED(!al)) {
        warn("Unable to create context.");
        RETURN_FALSE;
    }
    auto *context = static_cast<Context *>(emalloc(sizeof(Context)));
    *context = Context{};
    context->al = al;
    context->device = device;
    context->next = device->contexts;
    context->refs = 1;
    device->contexts = context;
    device->had_context = true;
    retain(device);
    give_back_pending(device, context);
    drop_missing_sends(device);
    RETURN_RES(ContextHandle::wrap(context));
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

ZEND_FUNCTION(sondrix_context_get)
{
    zend_long property;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(property)
    ZEND_PARSE_PARAMETERS_END();

    // Without a current context the library answers 0, 0.0, false and NULL.
    use_script_context();
    ALenum code = static_cast<ALenum>(property);
    switch (world_properties.find(property).get) {
    case K::integer:
        RETURN_LONG(alGetInteger(code));
    case K::floating:
        RETURN_DOUBLE(alGetFloat(code));
    case K::boolean:
        RETURN_BOOL(alIsEnabled(code));
    case K::string: {
        const ALchar *s = alGetString(code);
        if (s) {
            RETURN_STRING(s);
        }
        RETURN_EMPTY_STRING();
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}

ZEND_FUNCTION(sondrix_context_set)
{
    zend_long property;
    zval *value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_LONG(property)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();

    if (world_properties.find(property).set == K::none) {
        warn("Invalid property.");
        RETURN_FALSE;
    }
    // Each setting has its own library call. Converting may run the script's error
    // handler; once it has thrown, the library is not called.
    use_script_context();
    switch (property) {
    case AL_DISTANCE_MODEL: {
        ALint model = to_int(value);  // passed on: the library refuses a model it does not know
        if (UNEXPECTED(EG(exception))) {
            RETURN_THROWS();
        }
        alDistanceModel(model);
        break;
    }
    case AL_DOPPLER_FACTOR:
    case AL_SPEED_OF_SOUND: {
        ALfloat f = to_float(value);
        if (UNEXPECTED(EG(exception))) {
            RETURN_THROWS();
        }
        (property == AL_DOPPLER_FACTOR ? alDopplerFactor : alSpeedOfSound)(f);
        break;
    }
    default: {  // AL_SOURCE_DISTANCE_MODEL
        bool enable = zend_is_true(value);
        if (UNEXPECTED(EG(exception))) {
            RETURN_THROWS();
        }
        (enable ? alEnable : alDisable)(AL_SOURCE_DISTANCE_MODEL);
    }
    }
    RETURN_TRUE;
}

ZEND_FUNCTION(sondrix_error)
{
    ZEND_PARSE_PARAMETERS_NONE();
    use_script_context();
    RETURN_LONG(alGetError());
}
