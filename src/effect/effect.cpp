// Effects: made of a type, set and read through the funnel, loaded from the library's
// reverb presets, released.
#include "src/effect/typed.h"
#include "src/effect/presets.h"
#include <cstring>

using namespace sondrix;

ZEND_FUNCTION(sondrix_effect_create)
{
    zend_long type = AL_EFFECT_REVERB;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(type)
    ZEND_PARSE_PARAMETERS_END();
    typed_create(effect_kind, type, return_value);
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

// A preset as an EAX reverb where the library renders one, else as a standard reverb.
void load_preset(Effect *effect, const EFXEAXREVERBPROPERTIES &p)
{
    const EfxCalls *c = efx();
    ALuint e = effect->name;
    // Already an EAX reverb, it keeps its type: every one of its parameters is set below.
    if (effect->type == AL_EFFECT_EAXREVERB || set_type(effect_kind, effect, AL_EFFECT_EAXREVERB)) {
        const struct {
            ALenum code;
            ALfloat value;
        } values[] = {
            {AL_EAXREVERB_DENSITY, p.flDensity}, {AL_EAXREVERB_DIFFUSION, p.flDiffusion},
            {AL_EAXREVERB_GAIN, p.flGain}, {AL_EAXREVERB_GAINHF, p.flGainHF}, {AL_EAXREVERB_GAINLF, p.flGainLF},
            {AL_EAXREVERB_DECAY_TIME, p.flDecayTime}, {AL_EAXREVERB_DECAY_HFRATIO, p.flDecayHFRatio},
            {AL_EAXREVERB_DECAY_LFRATIO, p.flDecayLFRatio}, {AL_EAXREVERB_REFLECTIONS_GAIN, p.flReflectionsGain},
            {AL_EAXREVERB_REFLECTIONS_DELAY, p.flReflectionsDelay}, {AL_EAXREVERB_LATE_REVERB_GAIN, p.flLateReverbGain},
            {AL_EAXREVERB_LATE_REVERB_DELAY, p.flLateReverbDelay}, {AL_EAXREVERB_ECHO_TIME, p.flEchoTime},
            {AL_EAXREVERB_ECHO_DEPTH, p.flEchoDepth}, {AL_EAXREVERB_MODULATION_TIME, p.flModulationTime},
            {AL_EAXREVERB_MODULATION_DEPTH, p.flModulationDepth},
            {AL_EAXREVERB_AIR_ABSORPTION_GAINHF, p.flAirAbsorptionGainHF}, {AL_EAXREVERB_HFREFERENCE, p.flHFReference},
            {AL_EAXREVERB_LFREFERENCE, p.flLFReference}, {AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, p.flRoomRolloffFactor},
        };
        within(effect->owner, [&] {
            for (const auto &v : values) {
                c->effectf(e, v.code, v.value);
            }
            c->effectfv(e, AL_EAXREVERB_REFLECTIONS_PAN, p.flReflectionsPan);
            c->effectfv(e, AL_EAXREVERB_LATE_REVERB_PAN, p.flLateReverbPan);
            c->effecti(e, AL_EAXREVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
        });
        return;
    }
    set_type(effect_kind, effect, AL_EFFECT_REVERB);
    const struct {
        ALenum code;
        ALfloat value;
    } values[] = {
        {AL_REVERB_DENSITY, p.flDensity}, {AL_REVERB_DIFFUSION, p.flDiffusion}, {AL_REVERB_GAIN, p.flGain},
        {AL_REVERB_GAINHF, p.flGainHF}, {AL_REVERB_DECAY_TIME, p.flDecayTime},
        {AL_REVERB_DECAY_HFRATIO, p.flDecayHFRatio}, {AL_REVERB_REFLECTIONS_GAIN, p.flReflectionsGain},
        {AL_REVERB_REFLECTIONS_DELAY, p.flReflectionsDelay}, {AL_REVERB_LATE_REVERB_GAIN, p.flLateReverbGain},
        {AL_REVERB_LATE_REVERB_DELAY, p.flLateReverbDelay}, {AL_REVERB_AIR_ABSORPTION_GAINHF, p.flAirAbsorptionGainHF},
        {AL_REVERB_ROOM_ROLLOFF_FACTOR, p.flRoomRolloffFactor},
    };
    within(effect->owner, [&] {
        for (const auto &v : values) {
            c->effectf(e, v.code, v.value);
        }
        c->effecti(e, AL_REVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
    });
}

}  // namespace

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
    // The string ends at its length (no NUL inside), so the names compare as C strings,
    // first letters first.
    const char *wanted = ZSTR_VAL(name);
    bool whole = strlen(wanted) == ZSTR_LEN(name);
    for (const efx_tables::Preset &preset : efx_tables::presets) {
        if (preset.name[0] == wanted[0] && whole && strcmp(wanted, preset.name) == 0) {
            if (UNEXPECTED(contextless(effect->owner))) {
                warn_contextless();
                RETURN_FALSE;
            }
            if (reachable(effect->owner)) {
                load_preset(effect, preset.properties);
            }
            RETURN_TRUE;
        }
    }
    warn("Unknown preset.");
    RETURN_FALSE;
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
