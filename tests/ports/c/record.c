/* Recording from the default input into a WAV file, as the library's alrecord example
 * does it: 16-bit mono at 44100 Hz for one second, what the input has ready taken in
 * pieces of at most the ring asked for at open. */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <stdio.h>
#include <stdlib.h>

/* Writes the lowest byte first, as WAV requires, whatever the byte order of the machine. */
static void put32(unsigned v, FILE *f)
{
    fputc(v & 0xff, f), fputc((v >> 8) & 0xff, f), fputc((v >> 16) & 0xff, f), fputc((v >> 24) & 0xff, f);
}

static void put16(unsigned v, FILE *f)
{
    fputc(v & 0xff, f), fputc((v >> 8) & 0xff, f);
}

int main(int argc, char **argv)
{
    (void)argc;
    const char *name = argv[1];
    ALCint rate = 44100, channels = 1, bits = 16, frame = 2, ring = 32768;
    float seconds = 1.0f;
    ALCdevice *device = alcCaptureOpenDevice(NULL, (ALCuint)rate, AL_FORMAT_MONO16, ring);
    if (!device) {
        fprintf(stderr, "Failed to open %s, %s %d-bit, %s, %dhz (%d samples)\n", "default device", "Signed", bits,
                "Mono", rate, ring);
        return 1;
    }
    fprintf(stderr, "Opened \"%s\"\n", alcGetString(device, ALC_CAPTURE_DEVICE_SPECIFIER));
    FILE *file = fopen(name, "wb");
    fputs("RIFF", file);
    /* Holds the place of the RIFF size, as the data size below does for its chunk; both are
       written over once the length is known. */
    put32(0xFFFFFFFF, file);
    fputs("WAVE", file);
    fputs("fmt ", file);
    /* The format block is 18 bytes: the 16 of plain PCM and a 2-byte extension size, written below
       as 0. */
    put32(18, file);
    put16(1, file);
    put16((unsigned)channels, file);
    put32((unsigned)rate, file);
    put32((unsigned)(rate * frame), file);
    put16((unsigned)frame, file);
    put16((unsigned)bits, file);
    put16(0, file);
    fputs("data", file);
    put32(0xFFFFFFFF, file);
    /* Position of the data size field, 42 in this 46-byte header. */
    long size_at = ftell(file) - 4;
    fprintf(stderr, "Recording '%s', %s %d-bit, %s, %dhz (%g second%s)\n", name, "Signed", bits, "Mono", rate,
            seconds, seconds != 1.0f ? "s" : "");

    unsigned recorded = 0;
    ALCenum error = ALC_NO_ERROR;
    char *data = calloc((size_t)ring, (size_t)frame);
    alcCaptureStart(device);
    /* The length test comes first, so error is read just while more sound is wanted. The last
       piece isn't trimmed and can carry the recording past 44100 samples. */
    while ((double)recorded / (double)rate < seconds && (error = alcGetError(device)) == ALC_NO_ERROR) {
        ALCint count = 0;
        fprintf(stderr, "\rCaptured %u samples", recorded);
        alcGetIntegerv(device, ALC_CAPTURE_SAMPLES, 1, &count);
        if (count < 1) {
            continue;
        }
        if (count > ring) {
            /* data has room for ring frames, so more than that waits for the next turn. */
            count = ring;
        }
        alcCaptureSamples(device, data, count);
        recorded += (unsigned)fwrite(data, (size_t)frame, (size_t)count, file);
    }
    alcCaptureStop(device);
    fprintf(stderr, "\rCaptured %u samples\n", recorded);
    if (error != ALC_NO_ERROR) {
        fprintf(stderr, "Got device error 0x%04x: %s\n", error, alcGetString(device, error));
    }
    alcCaptureCloseDevice(device);
    free(data);
    /* The end position must be taken before the seeks move it. */
    long total = ftell(file);
    fseek(file, size_at, SEEK_SET);
    put32(recorded * (unsigned)frame, file);
    fseek(file, 4, SEEK_SET);
    /* The RIFF size leaves out its own tag and size field: 44100 samples give a file of 88246
       bytes and a value of 88238. */
    put32((unsigned)(total - 8), file);
    fclose(file);
    return 0;
}
