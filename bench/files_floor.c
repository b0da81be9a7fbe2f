/*
 * What the file benchmark compares with: C decoding a whole file with libsndfile, into
 * memory that it hands to alBufferData (load), or in pieces of 4096 frames (read), as
 * 16-bit samples clipped at full scale (as the module asks libsndfile: a loud MP3 would
 * wrap round otherwise). Prints the nanoseconds of the fastest of its rounds.
 *   files_floor load|read FILE ROUNDS
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long long now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

/* Every frame, as one block given to a buffer: what sondrix_buffer_load does. */
__attribute__((noinline)) void load_file(const char *path, ALuint buffer)
{
    SF_INFO info = {0};
    SNDFILE *file = sf_open(path, SFM_READ, &info);
    if (!file) {
        exit(1);
    }
    sf_command(file, SFC_SET_CLIPPING, NULL, SF_TRUE);
    sf_count_t room = info.frames + 1, frames = 0, got;
    short *samples = malloc((size_t) room * info.channels * sizeof(short));
    while ((got = sf_readf_short(file, samples + frames * info.channels, room - frames)) > 0) {
        frames += got;
        if (frames == room) {
            room *= 2;
            samples = realloc(samples, (size_t) room * info.channels * sizeof(short));
        }
    }
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                 (ALsizei) (frames * info.channels * sizeof(short)), info.samplerate);
    free(samples);
    sf_close(file);
}

/* Pieces of 4096 frames, each in memory of its own: what a loop of sondrix_decoder_read does. */
__attribute__((noinline)) long long read_file(const char *path)
{
    SF_INFO info = {0};
    SNDFILE *file = sf_open(path, SFM_READ, &info);
    if (!file) {
        exit(1);
    }
    sf_command(file, SFC_SET_CLIPPING, NULL, SF_TRUE);
    long long total = 0;
    for (;;) {
        short *piece = malloc(4096 * (size_t) info.channels * sizeof(short));
        sf_count_t got = sf_readf_short(file, piece, 4096);
        total += got;
        free(piece);
        if (got <= 0) {
            break;
        }
    }
    sf_close(file);
    return total;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        return 2;
    }
    int load = strcmp(argv[1], "load") == 0, rounds = atoi(argv[3]);
    ALCdevice *device = alcOpenDevice(NULL);
    ALCcontext *context = alcCreateContext(device, NULL);
    alcMakeContextCurrent(context);
    ALuint buffer;
    alGenBuffers(1, &buffer);
    long long best = -1;
    for (int r = 0; r < rounds; r++) {
        long long t = now();
        if (load) {
            load_file(argv[2], buffer);
        } else {
            read_file(argv[2]);
        }
        t = now() - t;
        best = best < 0 || t < best ? t : best;
    }
    printf("%lld\n", best);
    alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(NULL);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return 0;
}
