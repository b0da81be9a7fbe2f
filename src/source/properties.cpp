#include "src/module/handles.h"
#include "src/module/convert.h"
#include "src/module/property_table.h"

using namespace sondrix;

namespace {

using K = PropertyKind;

// The getter answers integer, float and vector; the setter also looping and buffer.
constexpr PropertyTable<AL_SOURCE_RELATIVE, AL_MAX_DISTANCE> source_properties{
    {AL_SOURCE_RELATIVE, K::integer, 1},
    {AL_CONE_INNER_ANGLE, K::floating, 1},
    {AL_CONE_OUTER_ANGLE, K::floating, 1},
    {AL_PITCH, K::floating, 1},
    {AL_POSITION, K::vector, 3},
    {AL_DIRECTION, K::vector, 3},
    {AL_VELOCITY, K::vector, 3},
    {AL_LOOPING, K::looping, 1},
    {AL_BUFFER, K::buffer, 1},
    {AL_GAIN, K::floating, 1},
    {AL_MIN_GAIN, K::floating, 1},
    {AL_MAX_GAIN, K::floating, 1},
    {AL_SOURCE_STATE, K::integer, 1},
    {AL_REFERENCE_DISTANCE, K::floating, 1},
    {AL_ROLLOFF_FACTOR, K::floating, 1},
    {AL_CONE_OUTER_GAIN, K::floating, 1},
    {AL_MAX_DISTANCE, K::floating, 1},
};

constexpr uint32_t source_vector_size = 3;

}  // namespace

ZEND_FUNCTION(sondrix_source_get)
{
    zval *handle;
    zend_long property;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_LONG(property)
    ZEND_PARSE_PARAMETERS_END();

    Source *source = SourceHandle::fetch(handle);
    if (UNEXPECTED(!source)) {
        RETURN_THROWS();
    }
    // Outputs start at zero: the library writes nothing without a context, and a source
    // that went with its context is not asked.
    ALenum code = static_cast<ALenum>(property);
    switch (source_properties.find(property).kind) {
    case K::integer: {
        ALint value = 0;
        within(source->owner, [&] { alGetSourcei(source->name, code, &value); });
        RETURN_LONG(value);
    }
    case K::floating: {
        ALfloat value = 0.0f;
        within(source->owner, [&] { alGetSourcef(source->name, code, &value); });
        RETURN_DOUBLE(value);
    }
    case K::vector: {
        ALfloat values[source_vector_size] = {};
        within(source->owner, [&] { alGetSourcefv(source->name, code, values); });
        return_float_vector(return_value, values, source_vector_size);
        return;
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}

ZEND_FUNCTION(sondrix_source_set)
{
    zval *handle, *value;
    zend_long property;
    ZEND_PARSE_PARAMETERS_START(3, 3)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_LONG(property)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();

    Source *source = SourceHandle::fetch(handle);
    if (UNEXPECTED(!source)) {
        RETURN_THROWS();
    }
    ALenum code = static_cast<ALenum>(property);
    switch (source_properties.find(property).kind) {
    case K::buffer: {
        if (Z_TYPE_P(value) != IS_RESOURCE) {
            warn("Non resource passed while setting buffer.");
            RETURN_FALSE;
        }
        Buffer *buffer = BufferHandle::fetch(value);
        if (UNEXPECTED(!buffer)) {
            RETURN_THROWS();
        }
        // The library would take the name as one of this device's buffers.
        if (UNEXPECTED(buffer->owner != source->owner->device) && reachable(source->owner)) {
            warn("Buffer belongs to another device.");
            RETURN_FALSE;
        }
        within(source->owner, [&] { alSourcei(source->name, code, static_cast<ALint>(buffer->name)); });
        RETURN_TRUE;
    }
    // Converting may warn, and the script's error handler may then throw or end the
    // source: the source is fetched again before the library sees it.
    case K::looping:  // a bool converts to 1 or 0, like the integer class
    case K::integer: {
        ALint converted = to_int(value);
        if (UNEXPECTED(conversion_runs_code(value)) && !(source = SourceHandle::refetch(handle))) {
            RETURN_THROWS();
        }
        within(source->owner, [&] { alSourcei(source->name, code, converted); });
        RETURN_TRUE;
    }
    case K::floating: {
        ALfloat converted = to_float(value);
        if (UNEXPECTED(conversion_runs_code(value)) && !(source = SourceHandle::refetch(handle))) {
            RETURN_THROWS();
        }
        within(source->owner, [&] { alSourcef(source->name, code, converted); });
        RETURN_TRUE;
    }
    case K::vector: {
        ALfloat values[source_vector_size];
        if (!vector_value(value, source_vector_size, values)) {
            RETURN_FALSE;
        }
        if (UNEXPECTED(!(source = SourceHandle::refetch(handle)))) {
            RETURN_THROWS();
        }
        within(source->owner, [&] { alSourcefv(source->name, code, values); });
        RETURN_TRUE;
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}
