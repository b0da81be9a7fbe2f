/* The worker's job in C, for the batch benchmark: one loopback device with HRTF for the
 * process's life; per job, the input decoded whole into a mono 16-bit buffer, a source moved
 * once round the head every 10 ms, the render written through libsndfile under a temporary
 * name, then renamed. The same library calls and encoder settings the module makes.
 *   worker_floor IN OUT_PREFIX wav|flac|opus JOBS   prints the seconds each job took, one a line */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <math.h>
#include <sndfile.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define RATE 48000
#define STEP 480

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static int job(const char *in, const char *out, const char *type, LPALCRENDERSAMPLESSOFT render, ALCdevice *device)
{
    SF_INFO info = {0};
    SNDFILE *file = sf_open(in, SFM_READ, &info);
    if (!file || info.channels != 1) {
        return 0;
    }
    short *pcm = malloc(sizeof(short) * (size_t)info.frames);
    sf_count_t frames = sf_readf_short(file, pcm, info.frames);
    sf_close(file);
    ALuint buffer, source;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm, (ALsizei)(frames * 2), info.samplerate);
    free(pcm);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, (ALint)buffer);
    alSourcePlay(source);

    char part[4096];
    snprintf(part, sizeof part, "%s.part", out);
    SF_INFO oi = {.samplerate = RATE, .channels = 2};
    oi.format = !strcmp(type, "wav") ? SF_FORMAT_WAV | SF_FORMAT_FLOAT
              : !strcmp(type, "flac") ? SF_FORMAT_FLAC | SF_FORMAT_PCM_24 : SF_FORMAT_OGG | SF_FORMAT_OPUS;
    SNDFILE *o = sf_open(part, SFM_WRITE, &oi);
    if (!o) {
        return 0;
    }
    sf_command(o, SFC_RF64_AUTO_DOWNGRADE, NULL, SF_TRUE);
    sf_command(o, SFC_SET_SCALE_INT_FLOAT_WRITE, NULL, SF_TRUE);
    sf_command(o, SFC_SET_CLIPPING, NULL, SF_TRUE);
    long total = lround((double)frames / info.samplerate * RATE);
    float mix[STEP * 2];
    for (long done = 0; done < total;) {
        double a = 2 * M_PI * (double)done / total;
        alSource3f(source, AL_POSITION, (ALfloat)(2 * sin(a)), 0.0f, (ALfloat)(-2 * cos(a)));
        long n = total - done < STEP ? total - done : STEP;
        render(device, mix, (ALCsizei)n);
        sf_writef_float(o, mix, n);
        done += n;
    }
    sf_close(o);
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    return rename(part, out) == 0;
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: worker_floor IN OUT_PREFIX wav|flac|opus JOBS\n");
        return 2;
    }
    LPALCLOOPBACKOPENDEVICESOFT open = (LPALCLOOPBACKOPENDEVICESOFT)alcGetProcAddress(NULL, "alcLoopbackOpenDeviceSOFT");
    LPALCRENDERSAMPLESSOFT render = (LPALCRENDERSAMPLESSOFT)alcGetProcAddress(NULL, "alcRenderSamplesSOFT");
    ALCdevice *device = open(NULL);
    ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                      ALC_FREQUENCY, RATE, ALC_HRTF_SOFT, ALC_TRUE, 0};
    ALCcontext *context = alcCreateContext(device, attrs);
    alcMakeContextCurrent(context);
    int jobs = atoi(argv[4]);
    for (int i = 0; i < jobs; i++) {
        char out[4096];
        snprintf(out, sizeof out, "%s%d.%s", argv[2], i, argv[3]);
        double t = now();
        if (!job(argv[1], out, argv[3], render, device)) {
            fprintf(stderr, "worker_floor: job %d failed\n", i);
            return 1;
        }
        printf("%.6f\n", now() - t);
    }
    alcMakeContextCurrent(NULL);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return 0;
}
