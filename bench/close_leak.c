// What closing a device costs in the library's memory: each round opens the null output,
// makes a context and a source in it and closes the device, with the context left alive
// ("kept") or destroyed first ("destroyed", what the module does). Prints the growth of
// the resident set per round after the first two.
#include <AL/al.h>
#include <AL/alc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static long rss_kb(void)
{
    FILE *f = fopen("/proc/self/status", "r");
    char line[256];
    long kb = 0;
    while (f && fgets(line, sizeof line, f)) {
        if (!strncmp(line, "VmRSS:", 6)) {
            kb = atol(line + 6);
        }
    }
    if (f) {
        fclose(f);
    }
    return kb;
}

static double per_close(int destroy, int rounds)
{
    long start = 0;
    for (int i = 0; i < rounds; i++) {
        ALCdevice *device = alcOpenDevice(NULL);
        ALCcontext *context = alcCreateContext(device, NULL);
        ALuint source;
        alcMakeContextCurrent(context);
        alGenSources(1, &source);
        alcMakeContextCurrent(NULL);
        if (destroy) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        if (i == 1) {
            start = rss_kb();
        }
    }
    return (double)(rss_kb() - start) / (rounds - 2);
}

int main(int argc, char **argv)
{
    int rounds = argc > 1 ? atoi(argv[1]) : 50;
    if (rounds < 3) {
        rounds = 3;
    }
    printf("device closed with its context kept:      %8.1f kB a close\n", per_close(0, rounds));
    printf("device closed with its context destroyed: %8.1f kB a close\n", per_close(1, rounds));
    return 0;
}
