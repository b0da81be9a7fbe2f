/* HRTF: a stereo sound going round the listener, its channels turned with it by
 * AL_STEREO_ANGLES, as the library's alhrtf example does it, 10 ms a step. */
#include "loopback.h"
#include <math.h>
#include <string.h>

/* Opens a loopback device, asks for HRTF if the device lists any, reports whether it is on, then
   plays half a second of stereo while moving the source. Playback advances only as render is
   called, so each pass renders 441 frames, 10 ms at 44100 Hz, before the next position is set. A
   refused reset or HRTF staying off is only printed, and the sound is rendered all the same. */
int main(int argc, char **argv)
{
    (void)argc;
    ALCdevice *device = open_loopback(44100, ALC_STEREO_SOFT, ALC_FLOAT_SOFT, NULL, argv[1]);
    if (!alcIsExtensionPresent(device, "ALC_SOFT_HRTF")) {
        fprintf(stderr, "Error: ALC_SOFT_HRTF not supported\n");
        return 1;
    }
    LPALCGETSTRINGISOFT get_stringi = (LPALCGETSTRINGISOFT)alcGetProcAddress(device, "alcGetStringiSOFT");
    LPALCRESETDEVICESOFT reset = (LPALCRESETDEVICESOFT)alcGetProcAddress(device, "alcResetDeviceSOFT");
    ALboolean angles_ext = alIsExtensionPresent("AL_EXT_STEREO_ANGLES");
    printf("AL_EXT_STEREO_ANGLES%s found\n", angles_ext ? "" : " not");

    ALCint count = 0;
    alcGetIntegerv(device, ALC_NUM_HRTF_SPECIFIERS_SOFT, 1, &count);
    if (!count) {
        printf("No HRTFs found\n");
    } else {
        printf("Available HRTFs:\n");
        for (ALCint i = 0; i < count; i++) {
            printf("    %d: %s\n", i, get_stringi(device, ALC_HRTF_SPECIFIER_SOFT, i));
        }
        printf("Using default HRTF...\n");
        /* A loopback device needs its output format in the list at a reset too, so it repeats what
           the device was opened with; 0 ends the list. */
        ALCint attributes[] = {ALC_HRTF_SOFT, ALC_TRUE, ALC_FREQUENCY, 44100, ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
        if (!reset(device, attributes)) {
            printf("Failed to reset device: %s\n", alcGetString(device, alcGetError(device)));
        }
    }
    ALCint enabled = 0;
    alcGetIntegerv(device, ALC_HRTF_SOFT, 1, &enabled);
    if (!enabled) {
        printf("HRTF not enabled!\n");
    } else {
        printf("HRTF enabled, using %s\n", alcGetString(device, ALC_HRTF_SPECIFIER_SOFT));
    }

    int frames = 22050;
    short *pcm = synthetic_stereo(frames);
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    /* A frame is two 16-bit samples, 4 bytes, so 88200 bytes in all; the library copies them,
       hence the free at once. */
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm, frames * 4, 44100);
    free(pcm);
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, -1.0f);
    alSourcei(source, AL_BUFFER, (ALint)buffer);

    double angle = 0.0;
    ALint state;
    alSourcePlay(source);
    do {
        render(device, 441);
        /* A quarter turn a second: the 50 steps of this sound cover about 45 degrees. */
        angle += 0.01 * M_PI * 0.5;
        if (angle > M_PI) {
            angle -= M_PI * 2.0;
        }
        alSource3f(source, AL_POSITION, (ALfloat)sin(angle), 0.0f, -(ALfloat)cos(angle));
        if (angles_ext) {
            /* Angles count counter-clockwise, so a clockwise turn is subtracted from the usual 30
               and -30 degrees: with the source at the right, 90 degrees, they become -60 and -120. */
            ALfloat angles[2] = {(ALfloat)(M_PI / 6.0 - angle), (ALfloat)(-M_PI / 6.0 - angle)};
            alSourcefv(source, AL_STEREO_ANGLES, angles);
        }
        alGetSourcei(source, AL_SOURCE_STATE, &state);
    } while (alGetError() == AL_NO_ERROR && state == AL_PLAYING);

    /* The source goes first, as a buffer still attached to one can't be deleted. */
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    close_loopback(device);
    return 0;
}
