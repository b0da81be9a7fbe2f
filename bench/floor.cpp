// The floor: the same library calls from C++, timed as the PHP side times them.
//   floor OP COUNT      prints nanoseconds per operation (or per byte for data-*)
#include <AL/al.h>
#include <AL/alc.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: floor OP COUNT\n");
        return 2;
    }
    const std::string op = argv[1];
    const long count = atol(argv[2]);
    ALCdevice *device = alcOpenDevice(nullptr);
    if (!device) {
        fprintf(stderr, "floor: no device (set ALSOFT_DRIVERS=null)\n");
        return 1;
    }
    ALCcontext *context = alcCreateContext(device, nullptr);
    alcMakeContextCurrent(context);
    ALuint source = 0, buffer = 0;
    alGenSources(1, &source);
    alGenBuffers(1, &buffer);
    // The samples sit where a PHP string's would: 24 bytes into a page. memcpy's speed
    // depends on where source and destination fall within a page, so the floor copies
    // from the same place as the module does.
    size_t data_size = op.rfind("data-", 0) == 0 ? static_cast<size_t>(atol(op.c_str() + 5)) : 0;
    char *block = static_cast<char *>(aligned_alloc(4096, (data_size + 24 + 4095) / 4096 * 4096 + 4096));
    char *data = block + 24;
    memset(data, 0x10, data_size);
    volatile float sink = 0;
    float position[3] = {1, 2, 3};
    // A stopped streaming source: a buffer queued on it counts as processed at once.
    ALuint queue_source = 0, queue_buffer = 0;
    if (op == "queue-unqueue") {
        static short samples[512];
        alGenSources(1, &queue_source);
        alGenBuffers(1, &queue_buffer);
        alBufferData(queue_buffer, AL_FORMAT_MONO16, samples, sizeof samples, 44100);
        alSourceQueueBuffers(queue_source, 1, &queue_buffer);
        alSourcePlay(queue_source);
        alSourceStop(queue_source);
        alSourceUnqueueBuffers(queue_source, 1, &queue_buffer);
    }

    // One untimed pass first, as the PHP side warms up: the library's first loads
    // allocate its storage.
    std::chrono::steady_clock::time_point start;
    for (int pass = 0; pass < 2; pass++)
    for (long i = 0; i < count; i++) {
        if (pass == 1 && i == 0) {
            start = std::chrono::steady_clock::now();
        }
        if (op == "set-gain") {
            alSourcef(source, AL_GAIN, 0.5f);
        } else if (op == "set-position") {
            position[0] = static_cast<float>(i & 7);
            alSourcefv(source, AL_POSITION, position);
        } else if (op == "get-gain") {
            ALfloat g = 0;
            alGetSourcef(source, AL_GAIN, &g);
            sink = g;
        } else if (op == "get-position") {
            ALfloat v[3] = {};
            alGetSourcefv(source, AL_POSITION, v);
            sink = v[0] + v[1] + v[2];
        } else if (op == "play-stop") {
            alSourcePlay(source);
            alSourceStop(source);
        } else if (op == "create-destroy") {
            ALuint b = 0, s = 0;
            alGenBuffers(1, &b);
            alDeleteBuffers(1, &b);
            alGenSources(1, &s);
            alDeleteSources(1, &s);
        } else if (op == "queue-unqueue") {
            alSourceQueueBuffers(queue_source, 1, &queue_buffer);
            alSourceUnqueueBuffers(queue_source, 1, &queue_buffer);
        } else if (data_size) {
            alBufferData(buffer, AL_FORMAT_MONO16, data, static_cast<ALsizei>(data_size), 44100);
        } else {
            fprintf(stderr, "floor: unknown op %s\n", op.c_str());
            return 2;
        }
    }
    if (count == 0) {
        return 2;
    }
    auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    (void)sink;
    printf("%.3f\n", ns / count);

    free(block);
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return 0;
}
