// A stand-in libopenal.so.1 for the tests: it prints every call the module makes to
// standard error, in order, and forwards it to the real library.
//   SONDRIX_REFUSE=alcCreateContext,alcOpenDevice  those calls return NULL unforwarded
//   SONDRIX_RECORD=summary   print nothing per call; at exit, one line of balances
// Devices and contexts are printed as D1, C1, ... in the order the library made them.
#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>
#include <unistd.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifndef REAL_OPENAL
# error "build with -DREAL_OPENAL=\"/path/to/libopenal.so.1\""
#endif

namespace {

void *real_library()
{
    static void *lib = dlopen(REAL_OPENAL, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    if (!lib) {
        fprintf(stderr, "recorder: cannot load %s: %s\n", REAL_OPENAL, dlerror());
        abort();
    }
    return lib;
}

template <typename F>
F real(const char *name)
{
    void *sym = dlsym(real_library(), name);
    if (!sym) {
        fprintf(stderr, "recorder: %s missing from the real library\n", name);
        abort();
    }
    return reinterpret_cast<F>(sym);
}
#define REAL(fn) static auto real_##fn = real<decltype(&fn)>(#fn)

bool summary_only()
{
    static const bool summary = [] {
        const char *mode = getenv("SONDRIX_RECORD");
        return mode && strcmp(mode, "summary") == 0;
    }();
    return summary;
}

bool refused(const char *fn)
{
    const char *list = getenv("SONDRIX_REFUSE");
    if (!list) {
        return false;
    }
    size_t n = strlen(fn);
    for (const char *p = strstr(list, fn); p; p = strstr(p + 1, fn)) {
        bool starts = p == list || p[-1] == ',';
        bool ends = p[n] == '\0' || p[n] == ',';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

__attribute__((format(printf, 1, 2))) void say(const char *format, ...)
{
    if (summary_only()) {
        return;
    }
    char line[512];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    if (n < 0) {
        return;
    }
    if (n > static_cast<int>(sizeof line) - 2) {
        n = sizeof line - 2;
    }
    line[n++] = '\n';
    ssize_t ignored = write(2, line, n);
    (void)ignored;
}

struct Counts {
    long devices_opened, devices_closed, contexts_created, contexts_destroyed;
    long buffers_made, buffers_deleted, sources_made, sources_deleted;
    ~Counts()
    {
        if (summary_only()) {
            fprintf(stderr, "balance: devices %ld/%ld contexts %ld/%ld buffers %ld/%ld sources %ld/%ld\n",
                    devices_opened, devices_closed, contexts_created, contexts_destroyed, buffers_made,
                    buffers_deleted, sources_made, sources_deleted);
        }
    }
} counts;

// Stable short names for the library's pointers.
struct Ids {
    char prefix;
    std::vector<const void *> seen;
    int add(const void *p)
    {
        seen.push_back(p);
        return static_cast<int>(seen.size());
    }
    const char *name(const void *p, char *out, size_t size)
    {
        if (!p) {
            return "NULL";
        }
        for (size_t i = seen.size(); i-- > 0;) {
            if (seen[i] == p) {
                snprintf(out, size, "%c%zu", prefix, i + 1);
                return out;
            }
        }
        snprintf(out, size, "%c?", prefix);
        return out;
    }
};
Ids devices{'D', {}}, contexts{'C', {}};

const char *enum_name(ALenum e, char *out, size_t size)
{
    static const struct {
        ALenum value;
        const char *name;
    } names[] = {
        {AL_SOURCE_RELATIVE, "AL_SOURCE_RELATIVE"}, {AL_CONE_INNER_ANGLE, "AL_CONE_INNER_ANGLE"},
        {AL_CONE_OUTER_ANGLE, "AL_CONE_OUTER_ANGLE"}, {AL_PITCH, "AL_PITCH"}, {AL_POSITION, "AL_POSITION"},
        {AL_DIRECTION, "AL_DIRECTION"}, {AL_VELOCITY, "AL_VELOCITY"}, {AL_LOOPING, "AL_LOOPING"},
        {AL_BUFFER, "AL_BUFFER"}, {AL_GAIN, "AL_GAIN"}, {AL_MIN_GAIN, "AL_MIN_GAIN"},
        {AL_MAX_GAIN, "AL_MAX_GAIN"}, {AL_ORIENTATION, "AL_ORIENTATION"}, {AL_SOURCE_STATE, "AL_SOURCE_STATE"},
        {AL_REFERENCE_DISTANCE, "AL_REFERENCE_DISTANCE"}, {AL_ROLLOFF_FACTOR, "AL_ROLLOFF_FACTOR"},
        {AL_CONE_OUTER_GAIN, "AL_CONE_OUTER_GAIN"}, {AL_MAX_DISTANCE, "AL_MAX_DISTANCE"},
        {AL_FREQUENCY, "AL_FREQUENCY"}, {AL_BITS, "AL_BITS"}, {AL_CHANNELS, "AL_CHANNELS"},
        {AL_SIZE, "AL_SIZE"}, {AL_FORMAT_MONO8, "AL_FORMAT_MONO8"}, {AL_FORMAT_MONO16, "AL_FORMAT_MONO16"},
        {AL_FORMAT_STEREO8, "AL_FORMAT_STEREO8"}, {AL_FORMAT_STEREO16, "AL_FORMAT_STEREO16"},
    };
    for (const auto &n : names) {
        if (n.value == e) {
            return n.name;
        }
    }
    snprintf(out, size, "%d", e);
    return out;
}

const char *floats(const ALfloat *v, int n, char *out, size_t size)
{
    size_t used = snprintf(out, size, "[");
    for (int i = 0; i < n && used < size; i++) {
        used += snprintf(out + used, size - used, i ? ", %.9g" : "%.9g", v[i]);
    }
    if (used < size) {
        snprintf(out + used, size - used, "]");
    }
    return out;
}

}  // namespace

#define E(e) enum_name(e, ebuf, sizeof ebuf)
#define D(p) devices.name(p, dbuf, sizeof dbuf)
#define C(p) contexts.name(p, cbuf, sizeof cbuf)
#define LOCALS char ebuf[32], dbuf[24], cbuf[24], vbuf[160]; (void)ebuf; (void)dbuf; (void)cbuf; (void)vbuf

extern "C" {

ALC_API ALCdevice *ALC_APIENTRY alcOpenDevice(const ALCchar *name)
{
    REAL(alcOpenDevice);
    LOCALS;
    char quoted[80];
    if (name) {
        snprintf(quoted, sizeof quoted, "\"%s\"", name);
    }
    if (refused("alcOpenDevice")) {
        say("alcOpenDevice(%s) = NULL (refused)", name ? quoted : "NULL");
        return nullptr;
    }
    ALCdevice *device = real_alcOpenDevice(name);
    if (device) {
        devices.add(device);
        counts.devices_opened++;
    }
    say("alcOpenDevice(%s) = %s", name ? quoted : "NULL", D(device));
    return device;
}

ALC_API ALCboolean ALC_APIENTRY alcCloseDevice(ALCdevice *device)
{
    REAL(alcCloseDevice);
    LOCALS;
    say("alcCloseDevice(%s)", D(device));
    counts.devices_closed++;
    return real_alcCloseDevice(device);
}

ALC_API ALCcontext *ALC_APIENTRY alcCreateContext(ALCdevice *device, const ALCint *attributes)
{
    REAL(alcCreateContext);
    LOCALS;
    if (refused("alcCreateContext")) {
        say("alcCreateContext(%s, %s) = NULL (refused)", D(device), attributes ? "attributes" : "NULL");
        return nullptr;
    }
    ALCcontext *context = real_alcCreateContext(device, attributes);
    if (context) {
        contexts.add(context);
        counts.contexts_created++;
    }
    say("alcCreateContext(%s, %s) = %s", D(device), attributes ? "attributes" : "NULL", C(context));
    return context;
}

ALC_API ALCboolean ALC_APIENTRY alcMakeContextCurrent(ALCcontext *context)
{
    REAL(alcMakeContextCurrent);
    LOCALS;
    say("alcMakeContextCurrent(%s)", C(context));
    return real_alcMakeContextCurrent(context);
}

ALC_API void ALC_APIENTRY alcProcessContext(ALCcontext *context)
{
    REAL(alcProcessContext);
    LOCALS;
    say("alcProcessContext(%s)", C(context));
    real_alcProcessContext(context);
}

ALC_API void ALC_APIENTRY alcSuspendContext(ALCcontext *context)
{
    REAL(alcSuspendContext);
    LOCALS;
    say("alcSuspendContext(%s)", C(context));
    real_alcSuspendContext(context);
}

ALC_API void ALC_APIENTRY alcDestroyContext(ALCcontext *context)
{
    REAL(alcDestroyContext);
    LOCALS;
    say("alcDestroyContext(%s)", C(context));
    counts.contexts_destroyed++;
    real_alcDestroyContext(context);
}

// Generation and deletion of buffer and source names, counted for the balance line.
#define NAMES(gen, del, made, deleted)                          \
    AL_API void AL_APIENTRY gen(ALsizei n, ALuint *names)       \
    {                                                           \
        REAL(gen);                                              \
        real_##gen(n, names);                                   \
        counts.made++;                                          \
        say(#gen "(%d) = [%u]", n, names[0]);                   \
    }                                                           \
    AL_API void AL_APIENTRY del(ALsizei n, const ALuint *names) \
    {                                                           \
        REAL(del);                                              \
        say(#del "(%d, [%u])", n, names[0]);                    \
        counts.deleted++;                                       \
        real_##del(n, names);                                   \
    }
NAMES(alGenBuffers, alDeleteBuffers, buffers_made, buffers_deleted)
NAMES(alGenSources, alDeleteSources, sources_made, sources_deleted)

AL_API void AL_APIENTRY alBufferData(ALuint buffer, ALenum format, const ALvoid *data, ALsizei size, ALsizei frequency)
{
    REAL(alBufferData);
    LOCALS;
    char head[40] = "";
    const unsigned char *bytes = static_cast<const unsigned char *>(data);
    for (int i = 0; i < size && i < 8; i++) {
        snprintf(head + 2 * i, 3, "%02x", bytes[i]);
    }
    say("alBufferData(%u, %s, %d bytes %s%s, %d)", buffer, E(format), size, head, size > 8 ? "..." : "", frequency);
    real_alBufferData(buffer, format, data, size, frequency);
}

AL_API void AL_APIENTRY alGetBufferi(ALuint buffer, ALenum param, ALint *value)
{
    REAL(alGetBufferi);
    LOCALS;
    real_alGetBufferi(buffer, param, value);
    say("alGetBufferi(%u, %s) = %d", buffer, E(param), *value);
}

#define PLAYBACK(fn)                                \
    AL_API void AL_APIENTRY fn(ALuint source)       \
    {                                               \
        REAL(fn);                                   \
        say(#fn "(%u)", source);                    \
        real_##fn(source);                          \
    }
PLAYBACK(alSourcePlay)
PLAYBACK(alSourcePause)
PLAYBACK(alSourceStop)
PLAYBACK(alSourceRewind)

AL_API void AL_APIENTRY alSourcei(ALuint source, ALenum param, ALint value)
{
    REAL(alSourcei);
    LOCALS;
    say("alSourcei(%u, %s, %d)", source, E(param), value);
    real_alSourcei(source, param, value);
}

AL_API void AL_APIENTRY alSourcef(ALuint source, ALenum param, ALfloat value)
{
    REAL(alSourcef);
    LOCALS;
    say("alSourcef(%u, %s, %.9g)", source, E(param), value);
    real_alSourcef(source, param, value);
}

AL_API void AL_APIENTRY alSourcefv(ALuint source, ALenum param, const ALfloat *values)
{
    REAL(alSourcefv);
    LOCALS;
    say("alSourcefv(%u, %s, %s)", source, E(param), floats(values, 3, vbuf, sizeof vbuf));
    real_alSourcefv(source, param, values);
}

AL_API void AL_APIENTRY alGetSourcei(ALuint source, ALenum param, ALint *value)
{
    REAL(alGetSourcei);
    LOCALS;
    real_alGetSourcei(source, param, value);
    say("alGetSourcei(%u, %s) = %d", source, E(param), *value);
}

AL_API void AL_APIENTRY alGetSourcef(ALuint source, ALenum param, ALfloat *value)
{
    REAL(alGetSourcef);
    LOCALS;
    real_alGetSourcef(source, param, value);
    say("alGetSourcef(%u, %s) = %.9g", source, E(param), *value);
}

AL_API void AL_APIENTRY alGetSourcefv(ALuint source, ALenum param, ALfloat *values)
{
    REAL(alGetSourcefv);
    LOCALS;
    real_alGetSourcefv(source, param, values);
    say("alGetSourcefv(%u, %s) = %s", source, E(param), floats(values, 3, vbuf, sizeof vbuf));
}

AL_API void AL_APIENTRY alListenerf(ALenum param, ALfloat value)
{
    REAL(alListenerf);
    LOCALS;
    say("alListenerf(%s, %.9g)", E(param), value);
    real_alListenerf(param, value);
}

AL_API void AL_APIENTRY alListenerfv(ALenum param, const ALfloat *values)
{
    REAL(alListenerfv);
    LOCALS;
    say("alListenerfv(%s, %s)", E(param), floats(values, param == AL_ORIENTATION ? 6 : 3, vbuf, sizeof vbuf));
    real_alListenerfv(param, values);
}

AL_API void AL_APIENTRY alGetListenerf(ALenum param, ALfloat *value)
{
    REAL(alGetListenerf);
    LOCALS;
    real_alGetListenerf(param, value);
    say("alGetListenerf(%s) = %.9g", E(param), *value);
}

AL_API void AL_APIENTRY alGetListenerfv(ALenum param, ALfloat *values)
{
    REAL(alGetListenerfv);
    LOCALS;
    real_alGetListenerfv(param, values);
    say("alGetListenerfv(%s) = %s", E(param), floats(values, param == AL_ORIENTATION ? 6 : 3, vbuf, sizeof vbuf));
}

}  // extern "C"
