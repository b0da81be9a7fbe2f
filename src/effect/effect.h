// Effects and filters: objects of a device with a type that decides their parameters.
// Their records, handles, and the table of the library's calls for each of the two.
#ifndef SONDRIX_EFFECT_H
#define SONDRIX_EFFECT_H

#include "src/core/handle.h"
#include "src/core/owners.h"
#include "src/core/property_table.h"
#include "src/effect/efx.h"

extern SONDRIX_LOCAL int le_effect, le_filter;

namespace sondrix {

inline constexpr char effect_type_name[] = "Sondrix(Effect)";
inline constexpr char filter_type_name[] = "Sondrix(Filter)";

// The parameters of one type.
struct TypeParameters {
    ALint type;
    const PropertyCode *parameters;
    size_t count;
};

// Name 0 and no_device when no context was current: the library made nothing, and the
// record still has the type asked, whose parameters read 0.
struct Effect {
    ALuint name;
    DeviceOwner *owner;
    ALint type;                        // which parameters it takes
    const TypeParameters *parameters;  // those of its type
};

using Filter = Effect;

using EffectHandle = Handle<Effect, le_effect, effect_type_name>;
using FilterHandle = Handle<Filter, le_filter, filter_type_name>;

// What differs between effects and filters: the library's calls, codes and warnings.
struct TypedKind {
    int *id;                  // the handle's resource type
    ALenum type_code;         // AL_EFFECT_TYPE or AL_FILTER_TYPE
    const char *unsupported;  // the warning for a type the library refuses
    const char *unable;       // the warning where the library makes no object
    const TypeParameters *types;
    size_t type_count;
    LPALGENEFFECTS EfxCalls::*gen;
    LPALDELETEEFFECTS EfxCalls::*remove;
    LPALEFFECTI EfxCalls::*seti;
    LPALEFFECTF EfxCalls::*setf;
    LPALEFFECTFV EfxCalls::*setfv;  // null for filters
    LPALGETEFFECTI EfxCalls::*geti;
    LPALGETEFFECTF EfxCalls::*getf;
    LPALGETEFFECTFV EfxCalls::*getfv;
};

// The types each kind takes, with their parameters (src/effect/typed.cpp).
inline constexpr size_t effect_type_count = 15, filter_type_count = 3;
extern SONDRIX_LOCAL const TypeParameters effect_types[effect_type_count], filter_types[filter_type_count];

// Known wherever the kinds' properties are set, so that their calls are.
inline constexpr TypedKind effect_kind{&le_effect, AL_EFFECT_TYPE, "Unsupported effect type.",
                                       "Unable to create effect.", effect_types, effect_type_count,
                                       &EfxCalls::gen_effects, &EfxCalls::delete_effects, &EfxCalls::effecti,
                                       &EfxCalls::effectf, &EfxCalls::effectfv, &EfxCalls::get_effecti,
                                       &EfxCalls::get_effectf, &EfxCalls::get_effectfv};
inline constexpr TypedKind filter_kind{&le_filter, AL_FILTER_TYPE, "Unsupported filter type.",
                                       "Unable to create filter.", filter_types, filter_type_count,
                                       &EfxCalls::gen_filters, &EfxCalls::delete_filters, &EfxCalls::filteri,
                                       &EfxCalls::filterf, nullptr, &EfxCalls::get_filteri,
                                       &EfxCalls::get_filterf, nullptr};

// Sets the type in the library and reads it back to learn whether it renders it, leaving
// the script's error state as it was. False when refused; the object is reachable.
bool set_type(const TypedKind &kind, Effect *object, ALint type);

zend_result register_effect_types(int module_number);

// Indexes the reverb presets by name, once at startup.
void index_presets();

}  // namespace sondrix

#endif
