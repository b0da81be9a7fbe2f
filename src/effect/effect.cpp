// Effects: made of a type, set and read through the funnel, loaded from the library's
// reverb presets, released.
#include "src/effect/typed.h"
#include "src/effect/presets.h"
#include <cstring>
#include <string>

using namespace sondrix;

ZEND_FUNCTION(sondrix_effect_create)
{
    zend_long type = AL_EFFECT_REVERB;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(type)
    ZEND_PARSE_PARAMETERS_END();
    typed_create<effect_kind>(type, return_value);
}

ZEND_FUNCTION(sondrix_effect_set)
{
    property_set<EffectProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_effect_get)
{
    property_get<EffectProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

namespace {

// The parameters of a preset, one library call each: the list is fixed, so the calls
// unroll to the codes and offsets themselves.
struct PresetField {
    ALenum code;
    ALfloat EFXEAXREVERBPROPERTIES::*value;
};

using P = EFXEAXREVERBPROPERTIES;

constexpr PresetField eax_fields[] = {
    {AL_EAXREVERB_DENSITY, &P::flDensity}, {AL_EAXREVERB_DIFFUSION, &P::flDiffusion}, {AL_EAXREVERB_GAIN, &P::flGain},
    {AL_EAXREVERB_GAINHF, &P::flGainHF}, {AL_EAXREVERB_GAINLF, &P::flGainLF},
    {AL_EAXREVERB_DECAY_TIME, &P::flDecayTime}, {AL_EAXREVERB_DECAY_HFRATIO, &P::flDecayHFRatio},
    {AL_EAXREVERB_DECAY_LFRATIO, &P::flDecayLFRatio}, {AL_EAXREVERB_REFLECTIONS_GAIN, &P::flReflectionsGain},
    {AL_EAXREVERB_REFLECTIONS_DELAY, &P::flReflectionsDelay}, {AL_EAXREVERB_LATE_REVERB_GAIN, &P::flLateReverbGain},
    {AL_EAXREVERB_LATE_REVERB_DELAY, &P::flLateReverbDelay}, {AL_EAXREVERB_ECHO_TIME, &P::flEchoTime},
    {AL_EAXREVERB_ECHO_DEPTH, &P::flEchoDepth}, {AL_EAXREVERB_MODULATION_TIME, &P::flModulationTime},
    {AL_EAXREVERB_MODULATION_DEPTH, &P::flModulationDepth},
    {AL_EAXREVERB_AIR_ABSORPTION_GAINHF, &P::flAirAbsorptionGainHF}, {AL_EAXREVERB_HFREFERENCE, &P::flHFReference},
    {AL_EAXREVERB_LFREFERENCE, &P::flLFReference}, {AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, &P::flRoomRolloffFactor},
};

constexpr PresetField reverb_fields[] = {
    {AL_REVERB_DENSITY, &P::flDensity}, {AL_REVERB_DIFFUSION, &P::flDiffusion}, {AL_REVERB_GAIN, &P::flGain},
    {AL_REVERB_GAINHF, &P::flGainHF}, {AL_REVERB_DECAY_TIME, &P::flDecayTime},
    {AL_REVERB_DECAY_HFRATIO, &P::flDecayHFRatio}, {AL_REVERB_REFLECTIONS_GAIN, &P::flReflectionsGain},
    {AL_REVERB_REFLECTIONS_DELAY, &P::flReflectionsDelay}, {AL_REVERB_LATE_REVERB_GAIN, &P::flLateReverbGain},
    {AL_REVERB_LATE_REVERB_DELAY, &P::flLateReverbDelay},
    {AL_REVERB_AIR_ABSORPTION_GAINHF, &P::flAirAbsorptionGainHF},
    {AL_REVERB_ROOM_ROLLOFF_FACTOR, &P::flRoomRolloffFactor},
};

template <size_t N>
[[gnu::always_inline]] inline void set_fields(const EfxCalls *c, ALuint e, const P &p, const PresetField (&fields)[N])
{
#pragma GCC unroll 32
    for (size_t i = 0; i < N; i++) {
        c->effectf(e, fields[i].code, p.*fields[i].value);
    }
}

// A preset as an EAX reverb where the library renders one, else as a standard reverb.
void load_preset(Effect *effect, const P &p)
{
    const EfxCalls *c = efx_made();
    ALuint e = effect->name;
    // Already an EAX reverb, it keeps its type: every one of its parameters is set below.
    if (effect->type == AL_EFFECT_EAXREVERB || set_type(effect_kind, effect, AL_EFFECT_EAXREVERB)) {
        within(effect->owner, [&] {
            set_fields(c, e, p, eax_fields);
            c->effectfv(e, AL_EAXREVERB_REFLECTIONS_PAN, p.flReflectionsPan);
            c->effectfv(e, AL_EAXREVERB_LATE_REVERB_PAN, p.flLateReverbPan);
            c->effecti(e, AL_EAXREVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
        });
        return;
    }
    set_type(effect_kind, effect, AL_EFFECT_REVERB);
    within(effect->owner, [&] {
        set_fields(c, e, p, reverb_fields);
        c->effecti(e, AL_REVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
    });
}

// The presets by name, indexed once at startup by the engine's own string hash, which a
// name written in a script already carries: a lookup is a probe or two and one compare.
// Written before any request, only read after.
constexpr size_t name_words = 4;  // room for the longest name

constexpr bool names_fit()
{
    for (const efx_tables::Preset &preset : efx_tables::presets) {
        if (std::char_traits<char>::length(preset.name) > name_words * 8) {
            return false;
        }
    }
    return true;
}
static_assert(names_fit());

struct IndexSlot {
    zend_ulong hash;
    const efx_tables::Preset *preset;  // null: an empty slot
    size_t length;
    uint64_t words[name_words];  // the name, zero after its end
};

constexpr size_t preset_count = sizeof efx_tables::presets / sizeof efx_tables::presets[0];
constexpr size_t index_size = 256, index_mask = index_size - 1;
static_assert(index_size >= 2 * preset_count, "the index stays at most half full");
IndexSlot preset_index[index_size];

// Word by word, as the engine's own comparison reads strings: a string's storage is
// whole words, so the last word may be read past its end and masked.
bool same_name(const IndexSlot &slot, const zend_string *name)
{
    const char *value = ZSTR_VAL(name);
    size_t length = slot.length, i = 0;
    for (; (i + 1) * 8 <= length; i++) {
        uint64_t word;
        memcpy(&word, value + i * 8, 8);
        if (word != slot.words[i]) {
            return false;
        }
    }
    size_t rest = length - i * 8;
    if (rest == 0) {
        return true;
    }
    uint64_t word;
    memcpy(&word, value + i * 8, 8);
#ifdef WORDS_BIGENDIAN
    word &= ~uint64_t{0} << (64 - 8 * rest);
#else
    word &= ~uint64_t{0} >> (64 - 8 * rest);
#endif
    return word == slot.words[i];
}

const efx_tables::Preset *find_preset(zend_string *name)
{
    zend_ulong hash = zend_string_hash_val(name);
    for (size_t i = hash & index_mask; preset_index[i].preset; i = (i + 1) & index_mask) {
        const IndexSlot &slot = preset_index[i];
        if (slot.hash == hash && slot.length == ZSTR_LEN(name) && same_name(slot, name)) {
            return slot.preset;
        }
    }
    return nullptr;
}

}  // namespace

void sondrix::index_presets()
{
    // Anew at each startup, should the engine start the module twice in one process.
    memset(preset_index, 0, sizeof preset_index);
    for (const efx_tables::Preset &preset : efx_tables::presets) {
        size_t length = strlen(preset.name);
        zend_ulong hash = zend_inline_hash_func(preset.name, length);
        size_t i = hash & index_mask;
        while (preset_index[i].preset) {
            i = (i + 1) & index_mask;
        }
        IndexSlot &slot = preset_index[i];
        slot = IndexSlot{hash, &preset, length, {}};
        memcpy(slot.words, preset.name, length);
    }
}

ZEND_FUNCTION(sondrix_effect_preset)
{
    zval *handle;
    zend_string *name;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();

    Effect *effect = EffectHandle::fetch(handle);
    if (UNEXPECTED(!effect)) {
        RETURN_THROWS();
    }
    const efx_tables::Preset *preset = find_preset(name);
    if (UNEXPECTED(!preset)) {
        warn("Unknown preset.");
        RETURN_FALSE;
    }
    if (UNEXPECTED(contextless(effect->owner))) {
        warn_contextless();
        RETURN_FALSE;
    }
    if (reachable(effect->owner)) {
        load_preset(effect, preset->properties);
    }
    RETURN_TRUE;
}

ZEND_FUNCTION(sondrix_effect_presets)
{
    ZEND_PARSE_PARAMETERS_NONE();
    array_init_size(return_value, sizeof efx_tables::presets / sizeof efx_tables::presets[0]);
    for (const efx_tables::Preset &preset : efx_tables::presets) {
        add_next_index_string(return_value, preset.name);
    }
}

ZEND_FUNCTION(sondrix_effect_destroy)
{
    act_on_handle<EffectHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
