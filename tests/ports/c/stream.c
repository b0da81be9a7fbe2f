/* Streaming: a sound decoded in pieces into four buffers that go round the source's
 * queue, refilled as each is played, as the library's alstream example does it. */
#include "loopback.h"
#include <string.h>

#define NUM_BUFFERS 4
/* About 186 ms at 44100 Hz, so four full buffers hold some 0.74 s ahead. */
#define PIECE 8192 /* frames */

static short *sound;
/* Both count frames, not samples. decode moves read_at forward, and nothing sets it back. */
static int sound_frames, read_at;

/* The next piece of the sound, as a decoder gives it: its bytes, 0 at the end. */
static int decode(short *out)
{
    /* The 88200 frames give ten full pieces, then one of 6280 frames, and 0 from then on. */
    int frames = sound_frames - read_at < PIECE ? sound_frames - read_at : PIECE;
    memcpy(out, sound + 2 * read_at, (size_t)frames * 4);
    read_at += frames;
    return frames * 4;
}

int main(int argc, char **argv)
{
    (void)argc;
    ALCdevice *device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, NULL, argv[1]);
    ALuint buffers[NUM_BUFFERS], source = 0;
    alGenBuffers(NUM_BUFFERS, buffers);
    alGenSources(1, &source);
    alSource3i(source, AL_POSITION, 0, 0, -1);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_ROLLOFF_FACTOR, 0);
    sound_frames = 2 * 44100;
    sound = synthetic_stereo(sound_frames);
    short piece[2 * PIECE];
    printf("Playing: %s (%s, %dhz)\n", "synthetic", "Stereo, S16", 44100);

    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);
    int i;
    for (i = 0; i < NUM_BUFFERS; i++) {
        int bytes = decode(piece);
        if (bytes == 0) {
            break;
        }
        alBufferData(buffers[i], AL_FORMAT_STEREO16, piece, bytes, 44100);
    }
    /* i is the number of buffers that got data, so a sound too short for all four queues just
       those. */
    alSourceQueueBuffers(source, i, buffers);
    alSourcePlay(source);
    for (;;) {
        ALint processed, state;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        while (processed > 0) {
            ALuint id;
            /* Played buffers leave at the front and return refilled at the back, which keeps the
               order of the sound. Once decode gives 0 they stay off, and the queue runs dry. */
            alSourceUnqueueBuffers(source, 1, &id);
            processed--;
            int bytes = decode(piece);
            if (bytes > 0) {
                alBufferData(id, AL_FORMAT_STEREO16, piece, bytes, 44100);
                alSourceQueueBuffers(source, 1, &id);
            }
        }
        if (state != AL_PLAYING && state != AL_PAUSED) {
            ALint queued;
            alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
            /* A source that has stopped is either done or has run out before the refill. An empty
               queue means done; otherwise it is started again with what has just been queued. */
            if (queued == 0) {
                break;
            }
            alSourcePlay(source);
        }
        /* Playback moves on just here, 10 ms at a time, after the queue has been topped up. */
        render(device, 441);
    }
    printf("Done.\n");
    free(sound);
    alDeleteSources(1, &source);
    alDeleteBuffers(NUM_BUFFERS, buffers);
    close_loopback(device);
    return 0;
}
