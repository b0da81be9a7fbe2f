// The floor for rendering: the scene of render.php built and rendered from C++ with the
// same library calls, into one reused buffer.
//   render_floor SOURCES TYPE CHUNK FRAMES ROUNDS OUT
// TYPE is 'float' or 'short'. Prints the nanoseconds of each round's render calls, one
// line each; writes the first round's bytes to OUT, for the comparison.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Each round builds a new loopback device and context, gives every source its own one-second
// looping mono buffer, renders in chunks until FRAMES is reached, then destroys the context and
// closes the device. Only the render calls are added up; scene building, file writing and teardown
// stay off the clock. Every chunk overwrites the same output vector, so round 0 saves it to OUT
// before the next render.
int main(int argc, char **argv)
{
    if (argc != 7) {
        fprintf(stderr, "usage: render_floor SOURCES TYPE CHUNK FRAMES ROUNDS OUT\n");
        return 2;
    }
    const int sources = atoi(argv[1]);
    const ALCenum type = strcmp(argv[2], "float") == 0 ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT;
    const long chunk = atol(argv[3]), frames = atol(argv[4]), rounds = atol(argv[5]);
    const int rate = 48000;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // A stereo frame is two 4-byte floats or two 2-byte shorts. It must agree with the channels
    // and type in the attributes below, since the render call fills chunk * frame_bytes bytes.
    const size_t frame_bytes = type == ALC_FLOAT_SOFT ? 8 : 4;
    std::vector<char> out(chunk * frame_bytes);
    FILE *first = fopen(argv[6], "wb");

    for (long round = 0; round < rounds; round++) {
        ALCdevice *device = open(nullptr);
        const ALCint attributes[] = {ALC_MONO_SOURCES, sources, ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, type, 0};
        ALCcontext *context = alcCreateContext(device, attributes);
        alcMakeContextCurrent(context);
        std::vector<ALuint> buffers(sources), names(sources);
        for (int k = 0; k < sources; k++) {
            std::vector<short> pcm(rate);
            for (int i = 0; i < rate; i++) {
                // A sawtooth from -8000 to 7960, steeper for each further source: with k = 0,
                // sample 1 is 37 * 40 - 8000 = -6520.
                pcm[i] = static_cast<short>((i * (k + 1) * 37) % 400 * 40 - 8000);
            }
            alGenBuffers(1, &buffers[k]);
            alBufferData(buffers[k], AL_FORMAT_MONO16, pcm.data(), rate * 2, rate);
            alGenSources(1, &names[k]);
            alSourcei(names[k], AL_BUFFER, static_cast<ALint>(buffers[k]));
            alSourcei(names[k], AL_LOOPING, AL_TRUE);
            // Spreads the sources evenly on a circle of radius 2 at the listener's height: of
            // four, k = 0 is at (0, 0, -2) and k = 1 at (2, 0, 0).
            double angle = 2 * M_PI * k / sources;
            const ALfloat position[3] = {static_cast<ALfloat>(2 * sin(angle)), 0.0f, static_cast<ALfloat>(-2 * cos(angle))};
            alSourcefv(names[k], AL_POSITION, position);
            alSourcePlay(names[k]);
        }
        double ns = 0;
        // Whole chunks only: 48000 frames in chunks of 1024 take 47 calls and render 48128.
        for (long done = 0; done < frames; done += chunk) {
            auto start = std::chrono::steady_clock::now();
            render(device, out.data(), static_cast<ALCsizei>(chunk));
            ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
            if (round == 0) {
                fwrite(out.data(), 1, out.size(), first);
            }
        }
        printf("%.0f\n", ns);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
    fclose(first);
    return 0;
}
