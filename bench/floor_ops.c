/* The C floor, called through FFI from the benchmark's own process: each function runs
 * one operation's library calls n times and nothing else, and returns the nanoseconds per
 * iteration. It shares the module's library instance, context and moment of the machine. */
#include <AL/al.h>
#include <time.h>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

#define TIMED(body) double start = now(); for (long i = 0; i < n; i++) { body; } return (now() - start) / n

double floor_set_gain(ALuint s, long n) { TIMED(alSourcef(s, AL_GAIN, 0.5f)); }

double floor_set_position(ALuint s, long n)
{
    const ALfloat p[3] = {1, 2, 3};
    TIMED(alSourcefv(s, AL_POSITION, p));
}

double floor_get_gain(ALuint s, long n)
{
    volatile ALfloat sink;
    ALfloat g;
    TIMED(alGetSourcef(s, AL_GAIN, &g); sink = g);
}

double floor_get_position(ALuint s, long n)
{
    volatile ALfloat sink;
    ALfloat v[3];
    TIMED(alGetSourcefv(s, AL_POSITION, v); sink = v[0]);
}

double floor_play_stop(ALuint s, long n) { TIMED(alSourcePlay(s); alSourceStop(s)); }

double floor_create_destroy(ALuint s, long n)
{
    (void) s;
    ALuint b, t;
    TIMED(alGenBuffers(1, &b); alDeleteBuffers(1, &b); alGenSources(1, &t); alDeleteSources(1, &t));
}

double floor_queue_unqueue(ALuint s, ALuint b, long n) { TIMED(alSourceQueueBuffers(s, 1, &b); alSourceUnqueueBuffers(s, 1, &b)); }

/* The same with the two counts that queueing and unqueueing must ask: that the queue grew
 * by what was given (the library refuses without a word otherwise), and how many buffers
 * are processed. */
double floor_queue_unqueue_counted(ALuint s, ALuint b, long n)
{
    ALint queued, processed;
    TIMED(alSourceQueueBuffers(s, 1, &b); alGetSourcei(s, AL_BUFFERS_QUEUED, &queued);
          alGetSourcei(s, AL_BUFFERS_PROCESSED, &processed); alSourceUnqueueBuffers(s, 1, &b));
}

/* OpenAL Soft exports the effects extension's functions by name too. */
void alEffectf(ALuint effect, ALenum param, ALfloat value);

double floor_set_effect(ALuint e, long n) { TIMED(alEffectf(e, 0x0003 /* AL_REVERB_GAIN */, 0.5f)); }

double floor_data(ALuint b, const void *data, int size, long n) { TIMED(alBufferData(b, AL_FORMAT_MONO16, data, size, 44100)); }
