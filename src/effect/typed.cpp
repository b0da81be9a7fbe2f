// Effects and filters: the types and their parameter tables, the library's calls for each
// kind, making an object of a type, changing its type, and the two kinds' ends.
#include "src/effect/typed.h"
#include "src/effect/parameters.h"
#include "src/core/extensions.h"

int le_effect, le_filter;

namespace sondrix {

namespace {

// ALC_EXT_DEDICATED: a source's sound straight to the LFE or the centre channel, at a gain.
constexpr PropertyCode dedicated_parameters[] = {{AL_DEDICATED_GAIN, PropertyType::floating, 1}};

}  // namespace

#define TYPE(code, table) {code, efx_tables::table, sizeof efx_tables::table / sizeof efx_tables::table[0]}
constexpr TypeParameters effect_types[effect_type_count] = {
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
    {AL_EFFECT_DEDICATED_LOW_FREQUENCY_EFFECT, dedicated_parameters, 1},
    {AL_EFFECT_DEDICATED_DIALOGUE, dedicated_parameters, 1},
};
constexpr TypeParameters filter_types[filter_type_count] = {
    TYPE(AL_FILTER_LOWPASS, lowpass_parameters),
    TYPE(AL_FILTER_HIGHPASS, highpass_parameters),
    TYPE(AL_FILTER_BANDPASS, bandpass_parameters),
};
#undef TYPE
// Every row filled: only the null effect has no parameters.
static_assert(effect_types[effect_type_count - 1].count && filter_types[filter_type_count - 1].count);

namespace {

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

template <const TypedKind &kind>
void typed_dtor(zend_resource *res)
{
    if (auto *object = static_cast<Effect *>(res->ptr)) {
        if (object->owner != &no_device) {  // made by the library, so its calls exist
            give_back(object->owner, efx_made()->*kind.remove, object->name);
        }
        drop(object->owner);
        efree(object);
    }
}

}  // namespace

namespace {

// The type given to the library and read back, its parameters already found.
[[gnu::always_inline]] inline bool give_type(const TypedKind &kind, Effect *object, ALint type, const TypeParameters *parameters)
{
    ALint now = type - 1;  // what the library reports where it writes nothing: not the type
    const EfxCalls *calls = efx_made();
    within(object->owner, [&] {
        (calls->*kind.seti)(object->name, kind.type_code, type);
        (calls->*kind.geti)(object->name, kind.type_code, &now);
    });
    if (now != type) {
        return false;
    }
    object->type = type;
    object->parameters = parameters;
    return true;
}

}  // namespace

bool set_type(const TypedKind &kind, Effect *object, ALint type)
{
    // A type this module has no parameters for (the vocal morpher, say) is refused too.
    const TypeParameters *parameters = type_parameters(kind, type);
    return parameters && give_type(kind, object, type, parameters);
}

Outcome store_type(const TypedKind &kind, Effect *object, ALint type)
{
    if (UNEXPECTED(contextless(object->owner))) {
        warn_contextless();
        return Outcome::warned;
    }
    if (reachable(object->owner)) {
        if (!set_type(kind, object, type)) {
            warn(kind.unsupported);
            return Outcome::warned;
        }
        return Outcome::ok;
    }
    // An orphan takes the type's codes, which read 0.
    const TypeParameters *parameters = type_parameters(kind, type);
    if (!parameters) {
        warn(kind.unsupported);
        return Outcome::warned;
    }
    object->type = type;
    object->parameters = parameters;
    return Outcome::ok;
}

template <const TypedKind &kind>
void typed_create(zend_long type, zval *return_value)
{
    const TypeParameters *parameters = type_parameters(kind, type);
    if (!parameters) {
        warn(kind.unsupported);
        RETURN_FALSE;
    }
    DeviceOwner *current = current_device();
    if (current && !efx_on(current)) {
        warn_unsupported();
        RETURN_FALSE;
    }
    auto *object = static_cast<Effect *>(emalloc(sizeof(Effect)));
    *object = Effect{0, &no_device, static_cast<ALint>(type), parameters};
    // Without a context the library makes nothing: an orphan of the type asked.
    if (current) {
        use_script_context();
        (efx_made()->*kind.gen)(1, &object->name);  // looked up: the device has the extension
        if (UNEXPECTED(!object->name)) {
            efree(object);
            warn(kind.unable);
            RETURN_FALSE;
        }
        object->owner = current;
        if (!give_type(kind, object, static_cast<ALint>(type), parameters)) {
            (efx_made()->*kind.remove)(1, &object->name);
            efree(object);
            warn(kind.unsupported);
            RETURN_FALSE;
        }
    }
    retain(object->owner);
    RETURN_RES(zend_register_resource(object, *kind.id));
}

namespace {

void effect_dtor(zend_resource *res)
{
    typed_dtor<effect_kind>(res);
}

void filter_dtor(zend_resource *res)
{
    typed_dtor<filter_kind>(res);
}

}  // namespace

zend_result register_effect_types(int module_number)
{
    index_presets();
    if (EffectHandle::register_type(effect_dtor, module_number) == FAILURE) {
        return FAILURE;
    }
    return FilterHandle::register_type(filter_dtor, module_number);
}

template void typed_create<effect_kind>(zend_long type, zval *return_value);
template void typed_create<filter_kind>(zend_long type, zval *return_value);

}  // namespace sondrix
