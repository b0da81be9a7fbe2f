/* The ports' common ground in C: a loopback device in place of the sound card, rendered
 * in fixed chunks into a file, and a synthetic sound in place of a decoded one. */
#ifndef PORTS_LOOPBACK_H
#define PORTS_LOOPBACK_H

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <stdio.h>
#include <stdlib.h>

static LPALCLOOPBACKOPENDEVICESOFT loopback_open;
static LPALCRENDERSAMPLESSOFT loopback_render;
static ALCint loop_rate, loop_channels, loop_type;
static FILE *loop_out;

/* attributes: the program's own, ended by 0; the render format follows them. */
static inline ALCdevice *open_loopback(ALCint rate, ALCint channels, ALCint type, const ALCint *attributes,
                                const char *out)
{
    loopback_open = (LPALCLOOPBACKOPENDEVICESOFT)alcGetProcAddress(NULL, "alcLoopbackOpenDeviceSOFT");
    loopback_render = (LPALCRENDERSAMPLESSOFT)alcGetProcAddress(NULL, "alcRenderSamplesSOFT");
    loop_rate = rate;
    loop_channels = channels;
    loop_type = type;
    ALCdevice *device = loopback_open(NULL);
    ALCint list[32];
    int n = 0;
    while (attributes && attributes[n]) {
        list[n] = attributes[n];
        n++;
    }
    ALCint format[] = {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, channels, ALC_FORMAT_TYPE_SOFT, type, 0};
    for (int i = 0; i < 7; i++) {
        list[n++] = format[i];
    }
    ALCcontext *context = alcCreateContext(device, list);
    alcMakeContextCurrent(context);
    loop_out = fopen(out, "wb");
    return device;
}

static inline size_t frame_bytes(void)
{
    size_t channels = loop_channels == ALC_MONO_SOFT ? 1 : loop_channels == ALC_STEREO_SOFT ? 2 : 0;
    size_t bytes = loop_type == ALC_FLOAT_SOFT || loop_type == ALC_INT_SOFT ? 4 : loop_type == ALC_SHORT_SOFT ? 2 : 1;
    return channels * bytes;
}

/* Stands in for the program's sleep: the next frames of the mix, into the file. */
static inline void render(ALCdevice *device, ALCsizei frames)
{
    void *mix = calloc((size_t)frames, frame_bytes());
    loopback_render(device, mix, frames);
    fwrite(mix, frame_bytes(), (size_t)frames, loop_out);
    free(mix);
}

static inline void close_loopback(ALCdevice *device)
{
    ALCcontext *context = alcGetCurrentContext();
    alcMakeContextCurrent(NULL);
    alcDestroyContext(context);
    alcCloseDevice(device);
    fclose(loop_out);
}

/* Stereo 16-bit at the given rate: a different sawtooth on each side, of whole frames. */
static inline short *synthetic_stereo(int frames)
{
    short *pcm = malloc(sizeof(short) * 2 * (size_t)frames);
    for (int i = 0; i < frames; i++) {
        pcm[2 * i] = (short)((i * 331) % 20000 - 10000);
        pcm[2 * i + 1] = (short)((i * 173) % 16000 - 8000);
    }
    return pcm;
}

/* Mono 16-bit: the left side of the stereo one, for a source placed in space. */
static inline short *synthetic_mono(int frames)
{
    short *pcm = malloc(sizeof(short) * (size_t)frames);
    for (int i = 0; i < frames; i++) {
        pcm[i] = (short)((i * 331) % 20000 - 10000);
    }
    return pcm;
}

#endif
