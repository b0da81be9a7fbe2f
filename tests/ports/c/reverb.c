/* A sound through the generic reverb preset, as an EAX reverb where the library has
 * one, sent to an effect slot, as the library's alreverb example does it. */
#include "loopback.h"
#include "efx.h"

int main(int argc, char **argv)
{
    (void)argc;
    ALCdevice *device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, NULL, argv[1]);
    if (!alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
        fprintf(stderr, "Error: EFX not supported\n");
        return 1;
    }
    load_efx();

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
        load_eax(effect, &r);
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
