/* The ports' effects in C: the entry points of EFX, and an EAX reverb loaded from a
 * preset parameter by parameter, as the library's reverb examples load one. */
#ifndef PORTS_EFX_H
#define PORTS_EFX_H

#include <AL/al.h>
#include <AL/efx.h>
#include <AL/efx-presets.h>

/* Looks the EFX entry points up at run time and copies a reverb preset into an effect object. The
   pointers are static, so each C file that includes this has its own set, and load_efx must fill
   that set before load_eax or any direct call through them. Effect calls act on the current
   context, so one has to be current by then. */
static LPALGENEFFECTS alGenEffects;
static LPALDELETEEFFECTS alDeleteEffects;
static LPALEFFECTI alEffecti;
static LPALEFFECTF alEffectf;
static LPALEFFECTFV alEffectfv;
static LPALGENFILTERS alGenFilters;
static LPALDELETEFILTERS alDeleteFilters;
static LPALFILTERI alFilteri;
static LPALFILTERF alFilterf;
static LPALGENAUXILIARYEFFECTSLOTS alGenAuxiliaryEffectSlots;
static LPALDELETEAUXILIARYEFFECTSLOTS alDeleteAuxiliaryEffectSlots;
static LPALAUXILIARYEFFECTSLOTI alAuxiliaryEffectSloti;

/* The pointer's own name is the string looked up, and __typeof__ casts the result to that
   pointer's type, so one macro serves every signature. */
#define LOAD(name) name = (__typeof__(name))alGetProcAddress(#name)
static inline void load_efx(void)
{
    LOAD(alGenEffects), LOAD(alDeleteEffects), LOAD(alEffecti), LOAD(alEffectf), LOAD(alEffectfv);
    LOAD(alGenFilters), LOAD(alDeleteFilters), LOAD(alFilteri), LOAD(alFilterf);
    LOAD(alGenAuxiliaryEffectSlots), LOAD(alDeleteAuxiliaryEffectSlots), LOAD(alAuxiliaryEffectSloti);
}
#undef LOAD

static inline void load_eax(ALuint effect, const EFXEAXREVERBPROPERTIES *r)
{
    /* The type goes first: it gives the effect its parameters and resets them to defaults, so
       setting it later would lose the values below. */
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    const struct { ALenum code; ALfloat value; } values[] = {
        {AL_EAXREVERB_DENSITY, r->flDensity}, {AL_EAXREVERB_DIFFUSION, r->flDiffusion},
        {AL_EAXREVERB_GAIN, r->flGain}, {AL_EAXREVERB_GAINHF, r->flGainHF}, {AL_EAXREVERB_GAINLF, r->flGainLF},
        {AL_EAXREVERB_DECAY_TIME, r->flDecayTime}, {AL_EAXREVERB_DECAY_HFRATIO, r->flDecayHFRatio},
        {AL_EAXREVERB_DECAY_LFRATIO, r->flDecayLFRatio}, {AL_EAXREVERB_REFLECTIONS_GAIN, r->flReflectionsGain},
        {AL_EAXREVERB_REFLECTIONS_DELAY, r->flReflectionsDelay}, {AL_EAXREVERB_LATE_REVERB_GAIN, r->flLateReverbGain},
        {AL_EAXREVERB_LATE_REVERB_DELAY, r->flLateReverbDelay}, {AL_EAXREVERB_ECHO_TIME, r->flEchoTime},
        {AL_EAXREVERB_ECHO_DEPTH, r->flEchoDepth}, {AL_EAXREVERB_MODULATION_TIME, r->flModulationTime},
        {AL_EAXREVERB_MODULATION_DEPTH, r->flModulationDepth},
        {AL_EAXREVERB_AIR_ABSORPTION_GAINHF, r->flAirAbsorptionGainHF}, {AL_EAXREVERB_HFREFERENCE, r->flHFReference},
        {AL_EAXREVERB_LFREFERENCE, r->flLFReference}, {AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, r->flRoomRolloffFactor}};
    /* The count comes from the table itself: 20 pairs now, and a pair added above is loaded
       without a change here. */
    for (size_t i = 0; i < sizeof values / sizeof values[0]; i++) {
        alEffectf(effect, values[i].code, values[i].value);
    }
    /* The pans are vectors of three floats and the limit an integer flag, so they can't go through
       the float table. */
    alEffectfv(effect, AL_EAXREVERB_REFLECTIONS_PAN, r->flReflectionsPan);
    alEffectfv(effect, AL_EAXREVERB_LATE_REVERB_PAN, r->flLateReverbPan);
    alEffecti(effect, AL_EAXREVERB_DECAY_HFLIMIT, r->iDecayHFLimit);
}

#endif
