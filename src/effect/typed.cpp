#include "src/effect/typed.h"
#include "src/effect/parameters.h"
#include "src/module/convert.h"
#include "src/module/extensions.h"

namespace sondrix {

namespace {

using K = PropertyKind;

#define TYPE(code, table) {code, efx_tables::table, sizeof efx_tables::table / sizeof efx_tables::table[0]}
constexpr TypeParameters effect_types[] = {
    {AL_EFFECT_NULL, nullptr, 0},
    TYPE(AL_EFFECT_REVERB, reverb_parameters),
    TYPE(AL_EFFECT_EAXREVERB, eaxreverb_parameters),
    TYPE(AL_EFFECT_CHORUS, chorus_parameters),
    TYPE(AL_EFFECT_DISTORTION, distortion_parameters),
    TYPE(AL_EFFECT_ECHO, echo_parameters),
    TYPE(AL_EFFECT_FLANGER, flanger_parameters),
    TYPE(AL_EFFECT_FREQUENCY_SHIFTER, frequency_shifter_parameters),
    TYPE(AL_EFFECT_PITCH_SHIFTER, pitch_shifter_parameters),
    TYPE(AL_EFFECT_RING_MODULATOR, ring_modulator_parameters),
    TYPE(AL_EFFECT_AUTOWAH, autowah_parameters),
    TYPE(AL_EFFECT_COMPRESSOR, compressor_parameters),
    TYPE(AL_EFFECT_EQUALIZER, equalizer_parameters),
};
constexpr TypeParameters filter_types[] = {
    TYPE(AL_FILTER_LOWPASS, lowpass_parameters),
    TYPE(AL_FILTER_HIGHPASS, highpass_parameters),
    TYPE(AL_FILTER_BANDPASS, bandpass_parameters),
};
#undef TYPE

// The library numbers each type's parameters from 1, and the tables keep that order, so a
// parameter is found with its code as an index.
template <size_t N>
constexpr bool numbered_from_one(const TypeParameters (&types)[N])
{
    for (const TypeParameters &t : types) {
        for (size_t i = 0; i < t.count; i++) {
            if (t.parameters[i].code != static_cast<ALenum>(i + 1)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(numbered_from_one(effect_types) && numbered_from_one(filter_types));

const TypeParameters *type_parameters(const TypedKind &kind, zend_long type)
{
    for (size_t i = 0; i < kind.type_count; i++) {
        if (kind.types[i].type == type) {
            return &kind.types[i];
        }
    }
    return nullptr;
}

inline __attribute__((always_inline)) PropertySlot find_parameter(const TypedKind &kind, const Effect *object, zend_long code)
{
    if (code == kind.type_code) {
        return PropertySlot{K::integer, 1, true};
    }
    const TypeParameters *t = object->parameters;
    zend_ulong at = static_cast<zend_ulong>(code) - 1;
    if (t && at < t->count) {
        return PropertySlot{t->parameters[at].kind, t->parameters[at].count, true};
    }
    return PropertySlot{};
}

}  // namespace

constexpr TypedKind effect_kind{&le_effect, effect_type_name, AL_EFFECT_TYPE, "Unsupported effect type.",
                            effect_types, sizeof effect_types / sizeof effect_types[0],
                            &EfxCalls::gen_effects, &EfxCalls::delete_effects, &EfxCalls::effecti, &EfxCalls::effectf,
                            &EfxCalls::effectfv, &EfxCalls::get_effecti, &EfxCalls::get_effectf, &EfxCalls::get_effectfv};
constexpr TypedKind filter_kind{&le_filter, filter_type_name, AL_FILTER_TYPE, "Unsupported filter type.",
                            filter_types, sizeof filter_types / sizeof filter_types[0],
                            &EfxCalls::gen_filters, &EfxCalls::delete_filters, &EfxCalls::filteri, &EfxCalls::filterf,
                            nullptr, &EfxCalls::get_filteri, &EfxCalls::get_filterf, nullptr};

bool set_type(const TypedKind &kind, Effect *object, ALint type)
{
    // A type this module has no parameters for (the vocal morpher, say) is refused too.
    const TypeParameters *parameters = type_parameters(kind, type);
    if (!parameters) {
        return false;
    }
    bool taken = true;
    if (within(object->owner, [&] {
            alGetError();  // the library keeps the first error: clear it, to see this one
            (efx()->*kind.seti)(object->name, kind.type_code, type);
            taken = alGetError() == AL_NO_ERROR;
        }) && taken) {
        object->type = type;
        object->parameters = parameters;
    }
    return taken;
}

void typed_create(const TypedKind &kind, zend_long type, zval *return_value)
{
    if (!type_parameters(kind, type)) {
        warn(kind.unsupported);
        RETURN_FALSE;
    }
    if (current_device && !efx_on(current_device->al)) {
        warn_unsupported();
        RETURN_FALSE;
    }
    auto *object = static_cast<Effect *>(emalloc(sizeof(Effect)));
    object->name = 0;
    object->type = 0;
    object->parameters = nullptr;
    object->owner = &no_device;
    if (current_device) {
        (efx()->*kind.gen)(1, &object->name);
        if (object->name) {
            object->owner = current_device;
        }
    }
    // Without a context the library made nothing, and its type cannot be checked.
    if (object->owner != &no_device &&
        !set_type(kind, object, static_cast<ALint>(type))) {
        (efx()->*kind.remove)(1, &object->name);
        efree(object);
        warn(kind.unsupported);
        RETURN_FALSE;
    }
    retain(object->owner);
    RETURN_RES(zend_register_resource(object, *kind.id));
}

template <const TypedKind &kind>
void typed_set(INTERNAL_FUNCTION_PARAMETERS)
{
    zval *handle, *value;
    zend_long property;
    ZEND_PARSE_PARAMETERS_START(3, 3)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_LONG(property)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();

    auto fetch = [&] {
        zend_resource *res = Z_RES_P(handle);
        return static_cast<Effect *>(EXPECTED(res->type == *kind.id) ? res->ptr
                                                                      : zend_fetch_resource(res, kind.type_name, *kind.id));
    };
    Effect *object = fetch();
    if (UNEXPECTED(!object)) {
        RETURN_THROWS();
    }
    PropertySlot slot = find_parameter(kind, object, property);
    ALenum code = static_cast<ALenum>(property);
    ALint i = 0;
    ALfloat f = 0, v[3];
    switch (slot.kind) {
    case K::integer:
        i = to_int(value);
        break;
    case K::floating:
        f = to_float(value);
        break;
    case K::vector:
        if (!vector_value(value, 3, v)) {
            RETURN_FALSE;  // a warning, or the script's error handler threw
        }
        break;
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
    // Converting may have run the script's error handler.
    if (UNEXPECTED(slot.kind == K::vector || conversion_runs_code(value)) &&
        (UNEXPECTED(EG(exception)) || UNEXPECTED(!(object = fetch())))) {
        RETURN_THROWS();
    }
    if (code == kind.type_code) {
        if (reachable(object->owner) && !set_type(kind, object, i)) {
            warn(kind.unsupported);
            RETURN_FALSE;
        }
        RETURN_TRUE;
    }
    const EfxCalls *calls = efx();
    within(object->owner, [&] {
        if (slot.kind == K::integer) {
            (calls->*kind.seti)(object->name, code, i);
        } else if (slot.kind == K::floating) {
            (calls->*kind.setf)(object->name, code, f);
        } else {
            (calls->*kind.setfv)(object->name, code, v);
        }
    });
    RETURN_TRUE;
}

template <const TypedKind &kind>
void typed_get(INTERNAL_FUNCTION_PARAMETERS)
{
    zval *handle;
    zend_long property;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_LONG(property)
    ZEND_PARSE_PARAMETERS_END();

    auto *object = static_cast<Effect *>(zend_fetch_resource(Z_RES_P(handle), kind.type_name, *kind.id));
    if (UNEXPECTED(!object)) {
        RETURN_THROWS();
    }
    PropertySlot slot = find_parameter(kind, object, property);
    ALenum code = static_cast<ALenum>(property);
    const EfxCalls *calls = efx();
    // Outputs start at zero: an object that went with its device is not asked.
    switch (slot.kind) {
    case K::integer: {
        ALint value = 0;
        within(object->owner, [&] { (calls->*kind.geti)(object->name, code, &value); });
        RETURN_LONG(value);
    }
    case K::floating: {
        ALfloat value = 0;
        within(object->owner, [&] { (calls->*kind.getf)(object->name, code, &value); });
        RETURN_DOUBLE(value);
    }
    case K::vector: {
        ALfloat values[3] = {};
        within(object->owner, [&] { (calls->*kind.getfv)(object->name, code, values); });
        return_float_vector(return_value, values, 3);
        return;
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}

template void typed_set<effect_kind>(INTERNAL_FUNCTION_PARAMETERS);
template void typed_set<filter_kind>(INTERNAL_FUNCTION_PARAMETERS);
template void typed_get<effect_kind>(INTERNAL_FUNCTION_PARAMETERS);
template void typed_get<filter_kind>(INTERNAL_FUNCTION_PARAMETERS);

void typed_dtor(const TypedKind &kind, zend_resource *res)
{
    if (auto *object = static_cast<Effect *>(res->ptr)) {
        within(object->owner, [&] { (efx()->*kind.remove)(1, &object->name); });
        drop(object->owner);
        efree(object);
    }
}

}  // namespace sondrix
