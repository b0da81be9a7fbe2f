/* A sound through the generic reverb preset, as an EAX reverb where the library has
 * one, sent to an effect slot, as the library's alreverb example does it. */
#include "loopback.h"
#include <AL/efx.h>
#include <AL/efx-presets.h>

#define CALL(type, name) type name = (type)alGetProcAddress(#name)

int main(int argc, char **argv)
{
    (void)argc;
    ALCdevice *device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, NULL, argv[1]);
    if (!alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
        fprintf(stderr, "Error: EFX not supported\n");
        return 1;
    }
    CALL(LPALGENEFFECTS, alGenEffects);
    CALL(LPALDELETEEFFECTS, alDeleteEffects);
    CALL(LPALEFFECTI, alEffecti);
    CALL(LPALEFFECTF, alEffectf);
    CALL(LPALEFFECTFV, alEffectfv);
    CALL(LPALGENAUXILIARYEFFECTSLOTS, alGenAuxiliaryEffectSlots);
    CALL(LPALDELETEAUXILIARYEFFECTSLOTS, alDeleteAuxiliaryEffectSlots);
    CALL(LPALAUXILIARYEFFECTSLOTI, alAuxiliaryEffectSloti);

    int frames = 22050;
    short *pcm = synthetic_stereo(frames);
    ALuint buffer = 0, source = 0, effect = 0, slot = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm, frames * 4, 44100);
    free(pcm);

    EFXEAXREVERBPROPERTIES r = EFX_REVERB_PRESET_GENERIC;
    alGenEffects(1, &effect);
    if (alGetEnumValue("AL_EFFECT_EAXREVERB") != 0) {
        printf("Using EAX Reverb\n");
        alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
        const struct { ALenum code; ALfloat value; } values[] = {
            {AL_EAXREVERB_DENSITY, r.flDensity}, {AL_EAXREVERB_DIFFUSION, r.flDiffusion},
            {AL_EAXREVERB_GAIN, r.flGain}, {AL_EAXREVERB_GAINHF, r.flGainHF}, {AL_EAXREVERB_GAINLF, r.flGainLF},
            {AL_EAXREVERB_DECAY_TIME, r.flDecayTime}, {AL_EAXREVERB_DECAY_HFRATIO, r.flDecayHFRatio},
            {AL_EAXREVERB_DECAY_LFRATIO, r.flDecayLFRatio}, {AL_EAXREVERB_REFLECTIONS_GAIN, r.flReflectionsGain},
            {AL_EAXREVERB_REFLECTIONS_DELAY, r.flReflectionsDelay}, {AL_EAXREVERB_LATE_REVERB_GAIN, r.flLateReverbGain},
            {AL_EAXREVERB_LATE_REVERB_DELAY, r.flLateReverbDelay}, {AL_EAXREVERB_ECHO_TIME, r.flEchoTime},
            {AL_EAXREVERB_ECHO_DEPTH, r.flEchoDepth}, {AL_EAXREVERB_MODULATION_TIME, r.flModulationTime},
            {AL_EAXREVERB_MODULATION_DEPTH, r.flModulationDepth},
            {AL_EAXREVERB_AIR_ABSORPTION_GAINHF, r.flAirAbsorptionGainHF}, {AL_EAXREVERB_HFREFERENCE, r.flHFReference},
            {AL_EAXREVERB_LFREFERENCE, r.flLFReference}, {AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, r.flRoomRolloffFactor}};
        for (size_t i = 0; i < sizeof values / sizeof values[0]; i++) {
            alEffectf(effect, values[i].code, values[i].value);
        }
        alEffectfv(effect, AL_EAXREVERB_REFLECTIONS_PAN, r.flReflectionsPan);
        alEffectfv(effect, AL_EAXREVERB_LATE_REVERB_PAN, r.flLateReverbPan);
        alEffecti(effect, AL_EAXREVERB_DECAY_HFLIMIT, r.iDecayHFLimit);
    } else {
        printf("Using Standard Reverb\n");
        return 1;
    }
    ALenum error = alGetError();
    if (error != AL_NO_ERROR) {
        fprintf(stderr, "OpenAL error: %s\n", alGetString(error));
        return 1;
    }
    alGenAuxiliaryEffectSlots(1, &slot);
    alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, (ALint)effect);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, (ALint)buffer);
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, (ALint)slot, 0, AL_FILTER_NULL);

    ALint state;
    alSourcePlay(source);
    do {
        render(device, 441);
        alGetSourcei(source, AL_SOURCE_STATE, &state);
    } while (alGetError() == AL_NO_ERROR && state == AL_PLAYING);
    render(device, 44100);  /* and the tail, which the example cuts off at the end */

    alDeleteSources(1, &source);
    alDeleteAuxiliaryEffectSlots(1, &slot);
    alDeleteEffects(1, &effect);
    alDeleteBuffers(1, &buffer);
    close_loopback(device);
    return 0;
}
