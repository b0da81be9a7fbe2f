/* A 4 s sine tone rendered by a loopback device in the pieces an audio callback asks
 * for, as the library's alloopback example feeds SDL. */
#include "loopback.h"
#include <math.h>

int main(int argc, char **argv)
{
    (void)argc;
    if (!alcIsExtensionPresent(NULL, "ALC_SOFT_loopback")) {
        fprintf(stderr, "Error: ALC_SOFT_loopback not supported!\n");
        return 1;
    }
    ALCdevice *device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, NULL, argv[1]);
    static ALshort data[44100 * 4];
    for (int i = 0; i < 44100 * 4; i++) {
        data[i] = (ALshort)(sin(i / 44100.0 * 1000.0 * 2.0 * M_PI) * 32767.0);
    }
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, data, sizeof data, 44100);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, (ALint)buffer);
    ALint state;
    alSourcePlay(source);
    do {
        render(device, 1024);
        alGetSourcei(source, AL_SOURCE_STATE, &state);
    } while (alGetError() == AL_NO_ERROR && state == AL_PLAYING);
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    close_loopback(device);
    return 0;
}
