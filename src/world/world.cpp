// The world of the current context: distance model, Doppler, the library's strings,
// and its error state. Like the listener, these act on whatever context is current.
#include "src/module/convert.h"
#include "src/module/property_table.h"
#include <AL/alext.h>

using namespace sondrix;

namespace {

using K = PropertyKind;

constexpr Property world_properties[] = {
    {AL_DISTANCE_MODEL, K::integer},
    {AL_DOPPLER_FACTOR, K::floating},
    {AL_SPEED_OF_SOUND, K::floating},
    {AL_SOURCE_DISTANCE_MODEL, K::boolean},
    {AL_NUM_RESAMPLERS_SOFT, K::integer, 1, false},
    {AL_DEFAULT_RESAMPLER_SOFT, K::integer, 1, false},
    {AL_VENDOR, K::string, 1, false},
    {AL_VERSION, K::string, 1, false},
    {AL_RENDERER, K::string, 1, false},
    {AL_EXTENSIONS, K::string, 1, false},
};

}  // namespace

ZEND_FUNCTION(sondrix_context_get)
{
    zend_long property;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(property)
    ZEND_PARSE_PARAMETERS_END();

    // Without a current context the library answers 0, 0.0, false and NULL.
    ALenum code = static_cast<ALenum>(property);
    switch (find_property(world_properties, property).kind) {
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

    PropertySlot slot = find_property(world_properties, property);
    if (!slot.settable) {
        warn("Invalid property.");
        RETURN_FALSE;
    }
    // Each setting has its own library call. Converting may run the script's error
    // handler; once it has thrown, the library is not called.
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
    RETURN_LONG(alGetError());
}
