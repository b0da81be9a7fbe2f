/* A tone of a waveform made by adding sines, looped for some seconds with a count-down,
 * as the library's altonegen example makes and plays it.
 *   tonegen OUT WAVEFORM FREQUENCY RATE SECONDS */
#include "loopback.h"
#include <limits.h>
#include <math.h>
#include <string.h>

/* Adds onto what data already holds, so harmonics can be piled up on a zeroed array. It fills one
   second, and a whole-number frequency completes its cycles in that time, so the looped buffer
   joins without a jump. */
static void add_sine(ALfloat *data, ALdouble gain, ALuint rate, ALuint frequency)
{
    ALdouble per_cycle = (ALdouble)rate / frequency;
    for (ALuint i = 0; i < rate; i++) {
        data[i] += (ALfloat)(sin(i / per_cycle * 2.0 * M_PI) * gain);
    }
}

static ALuint make_wave(const char *type, ALuint frequency, ALuint rate)
{
    ALfloat *data = calloc(rate, sizeof(ALfloat));
    if (!strcmp(type, "sine")) {
        add_sine(data, 1.0, rate, frequency);
    } else if (!strcmp(type, "square")) {
        /* Odd harmonics below half the sample rate, as higher ones would alias: 1000 Hz at 48000
           Hz takes i = 1, 3 and so on up to 23. */
        for (ALuint i = 1; frequency * i < rate / 2; i += 2) {
            add_sine(data, 4.0 / M_PI * 1.0 / i, rate, frequency * i);
        }
    } else if (!strcmp(type, "sawtooth")) {
        for (ALuint i = 1; frequency * i < rate / 2; i++) {
            /* The sign alternates: i & 1 makes the factor 1 for odd i and -1 for even i. */
            add_sine(data, 2.0 / M_PI * ((i & 1) * 2 - 1.0) / i, rate, frequency * i);
        }
    } else if (!strcmp(type, "triangle")) {
        for (ALuint i = 1; frequency * i < rate / 2; i += 2) {
            /* For odd i, i & 2 flips the sign at each step: 1 for i = 1, -1 for 3, 1 for 5. */
            add_sine(data, 8.0 / (M_PI * M_PI) * (1.0 - (i & 2)) / (i * i), rate, frequency * i);
        }
    } else if (!strcmp(type, "impulse")) {
        for (ALuint i = 0; i < rate; i++) {
            /* A single 1.0 per period, every 48 samples for 1000 Hz at 48000 Hz. The division
               needs a frequency from 1 up to the rate. */
            data[i] = (i % (rate / frequency)) ? 0.0f : 1.0f;
        }
    } else {
        /* Any other name gives noise. The seed is fixed, so each run makes the same samples, and
           the difference of two values from 0 to 1 stays within -1 and 1. */
        ALuint seed = 22222;
        for (ALuint i = 0; i < rate; i++) {
            ALuint a = seed = seed * 96314165 + 907633515;
            ALuint b = seed = seed * 96314165 + 907633515;
            data[i] = (ALfloat)(a * (1.0 / UINT_MAX) - b * (1.0 / UINT_MAX));
        }
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, data, (ALsizei)(rate * sizeof(ALfloat)), (ALsizei)rate);
    free(data);
    return buffer;
}

int main(int argc, char **argv)
{
    (void)argc;
    ALCdevice *device = open_loopback(48000, ALC_STEREO_SOFT, ALC_SHORT_SOFT, NULL, argv[1]);
    if (!alIsExtensionPresent("AL_EXT_FLOAT32")) {
        fprintf(stderr, "Required AL_EXT_FLOAT32 extension not supported on this device!\n");
        return 1;
    }
    const char *type = argv[2];
    /* The buffer lasts one second, so SECONDS = 3 means two repeats after the first pass. */
    ALint frequency = atoi(argv[3]), rate = atoi(argv[4]), max_loops = atoi(argv[5]) - 1, device_rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &device_rate);
    ALuint buffer = make_wave(type, (ALuint)frequency, (ALuint)rate);
    printf("Playing %dhz %s-wave tone with %dhz sample rate and %dhz output, for %d second%s...\n", frequency, type,
           rate, device_rate, max_loops + 1, max_loops ? "s" : "");
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, (ALint)buffer);

    ALint loops = 0, last = 0, state;
    alSourcei(source, AL_LOOPING, max_loops > 0 ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    do {
        ALint position;
        render(device, 480);
        alGetSourcei(source, AL_SAMPLE_OFFSET, &position);
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        /* An offset that went down means the loop wrapped. The state is tested too, because a
           stopped source reports offset 0, which would look the same. */
        if (position < last && state == AL_PLAYING) {
            ++loops;
            /* With looping off the current pass is the last. For 3 seconds the first wrap prints
               2, the second turns looping off and prints 1. */
            if (loops >= max_loops) {
                alSourcei(source, AL_LOOPING, AL_FALSE);
            }
            printf("%d...\n", max_loops - loops + 1);
        }
        last = position;
    } while (alGetError() == AL_NO_ERROR && state == AL_PLAYING);

    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    close_loopback(device);
    return 0;
}
