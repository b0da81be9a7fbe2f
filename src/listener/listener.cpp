#include "src/module/convert.h"
#include "src/module/property_table.h"
#include <AL/efx.h>

using namespace sondrix;

namespace {

using K = PropertyKind;

constexpr PropertyTable<AL_POSITION, AL_ORIENTATION> listener_properties{
    {AL_POSITION, K::vector, 3},
    {AL_VELOCITY, K::vector, 3},
    {AL_GAIN, K::floating, 1},
    {AL_ORIENTATION, K::vector, 6},  // at, then up
};

constexpr Property listener_extension_properties[] = {
    {AL_METERS_PER_UNIT, K::floating},  // the effects extension's scale of distances
};

[[gnu::cold, gnu::noinline]] PropertySlot find_extension_property(zend_long code)
{
    return find_property(listener_extension_properties, code);
}

[[gnu::always_inline]] inline PropertySlot find_listener_property(zend_long code)
{
    PropertySlot slot = listener_properties.find(code);
    return EXPECTED(slot.kind != K::none) ? slot : find_extension_property(code);
}

constexpr uint32_t listener_vector_room = 6;

}  // namespace

ZEND_FUNCTION(sondrix_listener_get)
{
    zend_long property;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(property)
    ZEND_PARSE_PARAMETERS_END();

    ALenum code = static_cast<ALenum>(property);
    PropertySlot slot = find_listener_property(property);
    switch (slot.kind) {
    case K::floating: {
        ALfloat value = 0.0f;  // without a current context the library writes nothing
        alGetListenerf(code, &value);
        RETURN_DOUBLE(value);
    }
    case K::vector: {
        ALfloat values[listener_vector_room] = {};
        alGetListenerfv(code, values);
        return_float_vector(return_value, values, slot.count);
        return;
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}

ZEND_FUNCTION(sondrix_listener_set)
{
    zend_long property;
    zval *value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_LONG(property)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();

    ALenum code = static_cast<ALenum>(property);
    PropertySlot slot = find_listener_property(property);
    switch (slot.kind) {
    case K::floating: {
        ALfloat converted = to_float(value);
        if (UNEXPECTED(EG(exception))) {
            RETURN_THROWS();  // the script's error handler threw while converting
        }
        alListenerf(code, converted);
        RETURN_TRUE;
    }
    case K::vector: {
        ALfloat values[listener_vector_room];
        bool pure;
        if (!vector_value(value, slot.count, values, pure)) {
            RETURN_FALSE;  // a warning, or the script's error handler threw
        }
        alListenerfv(code, values);
        RETURN_TRUE;
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}
