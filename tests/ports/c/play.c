/* Playing a sound to its end, printing the offset every 10 ms, as the library's alplay
 * example does it. */
#include "loopback.h"

int main(int argc, char **argv)
{
    (void)argc;
    ALCdevice *device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, NULL, argv[1]);
    int frames = 44100;
    short *pcm = synthetic_stereo(frames);
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm, frames * 4, 22050);
    free(pcm);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, (ALint)buffer);

    ALfloat offset;
    ALint state;
    alSourcePlay(source);
    do {
        render(device, 441);
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        alGetSourcef(source, AL_SEC_OFFSET, &offset);
        printf("\rOffset: %f  ", offset);
    } while (alGetError() == AL_NO_ERROR && state == AL_PLAYING);
    printf("\n");

    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    close_loopback(device);
    return 0;
}
