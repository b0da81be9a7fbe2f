/* The play offset with its latency, in double precision, every 10 ms of a 3 s sound, as
 * the library's allatency example prints them. */
#include "loopback.h"

/* Plays a buffer on the loopback device and samples the offset once per rendered piece; argv[1]
   names the file that takes the mix. */
int main(int argc, char **argv)
{
    (void)argc;
    ALCdevice *device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, NULL, argv[1]);
    if (!alIsExtensionPresent("AL_SOFT_source_latency")) {
        fprintf(stderr, "Error: AL_SOFT_source_latency not supported\n");
        return 1;
    }
    LPALGETSOURCEDVSOFT get_sourcedv = (LPALGETSOURCEDVSOFT)alGetProcAddress("alGetSourcedvSOFT");
    int frames = 3 * 44100;
    short *pcm = synthetic_stereo(frames);
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    /* A frame is two 16-bit samples, so 132300 frames make 529200 bytes. */
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm, frames * 4, 44100);
    free(pcm);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, (ALint)buffer);

    ALdouble offsets[2];
    ALint state;
    alSourcePlay(source);
    do {
        /* The source advances by what is rendered: 441 frames at 44100 Hz are the 10 ms between
           two printed lines. */
        render(device, 441);
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        /* Fills both values in one query, offset first and latency second, each in seconds; hence
           the factor of 1000 for milliseconds. */
        get_sourcedv(source, AL_SEC_OFFSET_LATENCY_SOFT, offsets);
        printf("\rOffset: %f - Latency:%3u ms  ", offsets[0], (ALuint)(offsets[1] * 1000));
    } while (alGetError() == AL_NO_ERROR && state == AL_PLAYING);
    printf("\n");

    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    close_loopback(device);
    return 0;
}
