// The world of the current context (distance model, Doppler, the library's strings and
// resamplers), its error state and its deferred updates: each acts on whatever context
// the script made current.
#include "src/core/convert.h"
#include "src/core/extensions.h"
#include "src/core/owners.h"
#include "src/core/property_table.h"

using namespace sondrix;

namespace {

enum : uint8_t { indexed = 1 };  // one of a list, by its index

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
    {AL_RESAMPLER_NAME_SOFT, K::string, 1, Access::read, indexed},
    {AL_GAIN_LIMIT_SOFT, K::floating, 1, Access::read},  // AL_SOFT_gain_clamp_ex
};
constexpr SparseTable world_properties{world_codes};

void return_resampler_name(ALenum code, zend_long index, zval *return_value)
{
    LPALGETSTRINGISOFT get = resampler_names();
    if (!get) {
        warn_unsupported();
        RETURN_FALSE;
    }
    // Saturated, so that a wide index is out of range rather than another one.
    return_library_string(return_value, get(code, saturated(index)));
}

}  // namespace

ZEND_FUNCTION(sondrix_context_get)
{
    zend_long property, index = 0;
    bool no_index = true;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_LONG(property)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(index, no_index)
    ZEND_PARSE_PARAMETERS_END();

    Property p = world_properties.find(property);
    if ((p.handler == indexed) == no_index) {  // an index where the code takes one, only there
        warn("Invalid property.");
        RETURN_FALSE;
    }
    // Without a current context the library answers 0, 0.0, false and NULL.
    use_script_context();
    ALenum code = static_cast<ALenum>(property);
    if (p.handler == indexed) {
        return_resampler_name(code, index, return_value);
        return;
    }
    switch (p.get) {
    case K::integer:
        RETURN_LONG(alGetInteger(code));
    case K::floating:
        RETURN_DOUBLE(alGetFloat(code));
    case K::boolean:
        RETURN_BOOL(alIsEnabled(code));
    case K::string:
        return_library_string(return_value, alGetString(code));
        return;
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
    // handler, which may throw or change the current context: the script's context is made
    // the library's only after it, and once the handler has thrown the library is not called.
    switch (property) {
    case AL_DISTANCE_MODEL: {
        ALint model = to_int(value);  // passed on: the library refuses a model it does not know
        if (UNEXPECTED(EG(exception))) {
            RETURN_THROWS();
        }
        use_script_context();
        alDistanceModel(model);
        break;
    }
    case AL_DOPPLER_FACTOR:
    case AL_SPEED_OF_SOUND: {
        ALfloat f = to_float(value);
        if (UNEXPECTED(EG(exception))) {
            RETURN_THROWS();
        }
        use_script_context();
        (property == AL_DOPPLER_FACTOR ? alDopplerFactor : alSpeedOfSound)(f);
        break;
    }
    default: {  // AL_SOURCE_DISTANCE_MODEL
        bool enable = zend_is_true(value);
        if (UNEXPECTED(EG(exception))) {
            RETURN_THROWS();
        }
        use_script_context();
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

ZEND_FUNCTION(sondrix_context_defer)
{
    bool defer = true;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(defer)
    ZEND_PARSE_PARAMETERS_END();

    const DeferCalls *calls = defer_calls();
    if (!calls) {
        warn_unsupported();
        RETURN_FALSE;
    }
    use_script_context();
    (defer ? calls->defer : calls->process)();
    RETURN_TRUE;
}
