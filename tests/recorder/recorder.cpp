// A stand-in libopenal.so.1 for the tests: it prints every call the module makes to
// standard error, in order, and forwards it to the real library.
//   SONDRIX_REFUSE=alcCreateContext,alcOpenDevice  those calls return NULL unforwarded
//   SONDRIX_REFUSE=alcRenderSamplesSOFT            renders write nothing
//   SONDRIX_REFUSE=fail:alGenEffects               the effects extension's call makes nothing
//   SONDRIX_RECORD=summary   print nothing per call; at exit, one line of balances
// Devices and contexts are printed as D1, C1, ... in the order the library made them.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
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

// The library is opened by the first call that needs it and the handle is kept for the life of the
// process. RTLD_DEEPBIND makes the real library look up its own al and alc symbols in itself
// first. Without it, a call the library makes to one of its own public functions could land in the
// recorder's function of the same name and be printed as if the module had made it.
void *real_library()
{
    static void *lib = dlopen(REAL_OPENAL, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    // Nothing can be forwarded without the real library, so the process stops here, with the
    // loader's reason, instead of failing later on a null handle.
    if (!lib) {
        fprintf(stderr, "recorder: cannot load %s: %s\n", REAL_OPENAL, dlerror());
        abort();
    }
    return lib;
}

// Looks a function up by handle, so the search finds the real library's symbol and not the
// recorder's own of the same name. F is the pointer type to return; a missing symbol aborts, so
// callers need no null check.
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
// Declares real_fn inside a wrapper, with the type taken from the function's own declaration.
// Being static, it is looked up once, on the wrapper's first call. The name goes to dlsym as text,
// which works because the wrappers and the real functions both have C linkage.
#define REAL(fn) static auto real_##fn = real<decltype(&fn)>(#fn)

// The mode is read from the environment once, at the first call, and then stays fixed: changing
// SONDRIX_RECORD later in the process has no effect.
bool summary_only()
{
    static const bool summary = [] {
        const char *mode = getenv("SONDRIX_RECORD");
        return mode && strcmp(mode, "summary") == 0;
    }();
    return summary;
}

// Tells whether fn is a whole entry of the comma-separated SONDRIX_REFUSE list. The variable is
// read again at each call, so a change made while the process runs takes effect at once. Entries
// are compared exactly: case counts, and a space next to a comma prevents a match.
bool refused(const char *fn)
{
    const char *list = getenv("SONDRIX_REFUSE");
    if (!list) {
        return false;
    }
    size_t n = strlen(fn);
    // A hit inside a longer entry does not count, so the search goes on one character further. In
    // "alcCreateContext,alcOpenDevice", alcOpenDevice is found at offset 17, after a comma, and
    // ends at the terminator: a match. In "fail:alGenEffects", alGenEffects follows a colon, so it
    // is no match, which keeps the two kinds of entry apart.
    for (const char *p = strstr(list, fn); p; p = strstr(p + 1, fn)) {
        // The test against the start of the list comes first, so that p[-1] is not read before the
        // string begins.
        bool starts = p == list || p[-1] == ',';
        bool ends = p[n] == '\0' || p[n] == ',';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

// Formats one line and sends it with a single write to descriptor 2, so there is no stdio buffer
// to flush and the line is out before the caller goes on. The format attribute lets the compiler
// check the arguments as it does for printf. In summary mode it returns before formatting
// anything.
__attribute__((format(printf, 1, 2))) void say(const char *format, ...)
{
    if (summary_only()) {
        return;
    }
    char line[512];
    va_list args;
    va_start(args, format);
    // One byte is held back for the newline, so the text can take at most 510 characters and its
    // terminator.
    int n = vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    if (n < 0) {
        return;
    }
    // vsnprintf returns the length the whole text would have had, which may exceed the buffer. A
    // text of 600 characters is cut to 510, the newline goes to index 510 and 511 bytes are
    // written. The newline may replace the terminator because write is given a length.
    if (n > static_cast<int>(sizeof line) - 2) {
        n = sizeof line - 2;
    }
    line[n++] = '\n';
    ssize_t ignored = write(2, line, n);
    (void)ignored;
}

// Tallies behind the balance line, kept in both modes but printed only in summary mode. The object
// has static storage, so the counters start at zero, and its destructor runs at normal process
// exit; a process that ends through abort or _exit prints no balance.
struct Counts {
    long devices_opened, devices_closed, contexts_created, contexts_destroyed;
    long buffers_made, buffers_deleted, sources_made, sources_deleted;
    ~Counts()
    {
        if (summary_only()) {
            // Uses fprintf because say prints nothing in summary mode. Each pair reads made/given
            // back, so contexts 2/1 means that two were created and one destroy call was recorded.
            fprintf(stderr, "balance: devices %ld/%ld contexts %ld/%ld buffers %ld/%ld sources %ld/%ld\n",
                    devices_opened, devices_closed, contexts_created, contexts_destroyed, buffers_made,
                    buffers_deleted, sources_made, sources_deleted);
        }
    }
} counts;

// Stable short names for the library's pointers.
struct Ids {
    // Goes before the number in each name: D for devices, C for contexts.
    char prefix;
    // A pointer's place here, counted from one, is its number. Entries are not removed when an
    // object is closed, so a number is never given out twice.
    std::vector<const void *> seen;
    int add(const void *p)
    {
        seen.push_back(p);
        return static_cast<int>(seen.size());
    }
    // Returns a literal for a null pointer and otherwise writes into out, so the result lasts only
    // as long as the caller's buffer. The pointer is compared and not followed, so it may belong
    // to an object that is already gone.
    const char *name(const void *p, char *out, size_t size)
    {
        if (!p) {
            return "NULL";
        }
        // The search runs from the newest entry back because an allocator may reuse an address. If
        // D1 is closed and the next device gets the same address, the list holds it twice and the
        // search must answer D2. The decrement inside the test lets the unsigned index reach 0
        // without wrapping round.
        for (size_t i = seen.size(); i-- > 0;) {
            if (seen[i] == p) {
                snprintf(out, size, "%c%zu", prefix, i + 1);
                return out;
            }
        }
        // A pointer that was never added, such as one the recorder did not see being made, is
        // printed as D? or C?.
        snprintf(out, size, "%c?", prefix);
        return out;
    }
};
// Output, loopback and capture devices share the first list, so they are numbered in one sequence.
Ids devices{'D', {}}, contexts{'C', {}};

// Gives the symbolic name of an AL value, or its decimal number written into out when the table
// lacks it. An unlisted value is therefore still recorded, and adding a row to the table changes
// the text of lines that showed the number before.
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
        {AL_BUFFERS_QUEUED, "AL_BUFFERS_QUEUED"}, {AL_BUFFERS_PROCESSED, "AL_BUFFERS_PROCESSED"},
        {AL_SEC_OFFSET, "AL_SEC_OFFSET"}, {AL_SAMPLE_OFFSET, "AL_SAMPLE_OFFSET"}, {AL_BYTE_OFFSET, "AL_BYTE_OFFSET"},
        {AL_SOURCE_TYPE, "AL_SOURCE_TYPE"},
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

// The ALC values need a table of their own because the two sets of numbers overlap: 0x1007 is
// AL_LOOPING in one and ALC_FREQUENCY in the other. Unlisted values are written as decimals here
// too.
const char *alc_enum_name(ALCenum e, char *out, size_t size)
{
    static const struct {
        ALCenum value;
        const char *name;
    } names[] = {
        {ALC_FREQUENCY, "ALC_FREQUENCY"}, {ALC_REFRESH, "ALC_REFRESH"}, {ALC_SYNC, "ALC_SYNC"},
        {ALC_MONO_SOURCES, "ALC_MONO_SOURCES"}, {ALC_STEREO_SOURCES, "ALC_STEREO_SOURCES"},
        {ALC_MAJOR_VERSION, "ALC_MAJOR_VERSION"}, {ALC_MINOR_VERSION, "ALC_MINOR_VERSION"},
        {ALC_CONNECTED, "ALC_CONNECTED"}, {ALC_MAX_AUXILIARY_SENDS, "ALC_MAX_AUXILIARY_SENDS"},
        {ALC_DEVICE_SPECIFIER, "ALC_DEVICE_SPECIFIER"}, {ALC_ALL_DEVICES_SPECIFIER, "ALC_ALL_DEVICES_SPECIFIER"},
        {ALC_DEFAULT_DEVICE_SPECIFIER, "ALC_DEFAULT_DEVICE_SPECIFIER"},
        {ALC_DEFAULT_ALL_DEVICES_SPECIFIER, "ALC_DEFAULT_ALL_DEVICES_SPECIFIER"},
        {ALC_CAPTURE_DEVICE_SPECIFIER, "ALC_CAPTURE_DEVICE_SPECIFIER"},
        {ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER, "ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER"},
        {ALC_EXTENSIONS, "ALC_EXTENSIONS"}, {ALC_FORMAT_CHANNELS_SOFT, "ALC_FORMAT_CHANNELS_SOFT"},
        {ALC_FORMAT_TYPE_SOFT, "ALC_FORMAT_TYPE_SOFT"}, {ALC_HRTF_SOFT, "ALC_HRTF_SOFT"},
        {ALC_HRTF_STATUS_SOFT, "ALC_HRTF_STATUS_SOFT"}, {ALC_NUM_HRTF_SPECIFIERS_SOFT, "ALC_NUM_HRTF_SPECIFIERS_SOFT"},
        {ALC_HRTF_SPECIFIER_SOFT, "ALC_HRTF_SPECIFIER_SOFT"}, {ALC_HRTF_ID_SOFT, "ALC_HRTF_ID_SOFT"},
        {ALC_OUTPUT_LIMITER_SOFT, "ALC_OUTPUT_LIMITER_SOFT"},
        {ALC_BYTE_SOFT, "ALC_BYTE_SOFT"}, {ALC_UNSIGNED_BYTE_SOFT, "ALC_UNSIGNED_BYTE_SOFT"},
        {ALC_SHORT_SOFT, "ALC_SHORT_SOFT"}, {ALC_UNSIGNED_SHORT_SOFT, "ALC_UNSIGNED_SHORT_SOFT"},
        {ALC_INT_SOFT, "ALC_INT_SOFT"}, {ALC_UNSIGNED_INT_SOFT, "ALC_UNSIGNED_INT_SOFT"},
        {ALC_FLOAT_SOFT, "ALC_FLOAT_SOFT"}, {ALC_MONO_SOFT, "ALC_MONO_SOFT"}, {ALC_STEREO_SOFT, "ALC_STEREO_SOFT"},
        {ALC_QUAD_SOFT, "ALC_QUAD_SOFT"}, {ALC_5POINT1_SOFT, "ALC_5POINT1_SOFT"},
        {ALC_6POINT1_SOFT, "ALC_6POINT1_SOFT"}, {ALC_7POINT1_SOFT, "ALC_7POINT1_SOFT"},
    };
    for (const auto &n : names) {
        if (n.value == e) {
            return n.name;
        }
    }
    snprintf(out, size, "%d", e);
    return out;
}

// An attribute list as [CODE=value, ...], or NULL.
const char *attribute_list(const ALCint *attributes, char *out, size_t size)
{
    if (!attributes) {
        return "NULL";
    }
    size_t used = snprintf(out, size, "[");
    // The list is made of code and value pairs ended by a zero code. Stepping by two means that
    // only codes are tested, so a value of zero does not end it: {ALC_SYNC, 0, 0} gives
    // [ALC_SYNC=0].
    for (const ALCint *a = attributes; *a && used < size; a += 2) {
        char name[32];
        // snprintf returns the length it wanted, so used can pass size when the buffer fills. The
        // loop test and the check before the closing bracket then stop further writing, since size
        // - used would wrap to a huge number. A list that is cut short stays terminated but has no
        // closing bracket.
        used += snprintf(out + used, size - used, "%s%s=%d", a == attributes ? "" : ", ",
                         alc_enum_name(a[0], name, sizeof name), a[1]);
    }
    if (used < size) {
        snprintf(out + used, size - used, "]");
    }
    return out;
}

// Formats n values as [a, b, c]; v must hold at least n of them. Nine significant digits are
// enough to tell any two floats apart, so 0.1f appears as 0.100000001 and a lost bit shows in the
// record. Overlong lists are cut as in attribute_list.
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

// These shorthands write into buffers that LOCALS declares, so a wrapper must use LOCALS before
// them.
#define E(e) enum_name(e, ebuf, sizeof ebuf)
#define D(p) devices.name(p, dbuf, sizeof dbuf)
#define C(p) contexts.name(p, cbuf, sizeof cbuf)
// Shares ebuf with E. Two enum names in one say call need a second buffer, or both arguments could
// point at the same text.
#define CE(e) alc_enum_name(e, ebuf, sizeof ebuf)
// The casts to void keep the compiler quiet about buffers that a given wrapper does not use.
#define LOCALS char ebuf[32], dbuf[24], cbuf[24], vbuf[1024]; (void)ebuf; (void)dbuf; (void)cbuf; (void)vbuf

extern "C" {

ALC_API ALCdevice *ALC_APIENTRY alcOpenDevice(const ALCchar *name)
{
    REAL(alcOpenDevice);
    LOCALS;
    char quoted[80];
    // The quotes tell a device whose name is NULL from a null pointer. Without a name, quoted
    // stays unset and must not be read, which is why the calls below choose between the two. Long
    // names are cut to fit the 80 bytes.
    if (name) {
        snprintf(quoted, sizeof quoted, "\"%s\"", name);
    }
    // A refused open returns before anything is added or counted, so it uses up no device number
    // and leaves the balance alone.
    if (refused("alcOpenDevice")) {
        say("alcOpenDevice(%s) = NULL (refused)", name ? quoted : "NULL");
        return nullptr;
    }
    ALCdevice *device = real_alcOpenDevice(name);
    if (device) {
        // The device must be in the list before the line is printed, or D would give D? for it.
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
    // Calls that act on an object are printed before they are forwarded, so the line is already
    // out if the library crashes or hangs in the call.
    say("alcCloseDevice(%s)", D(device));
    counts.devices_closed++;
    return real_alcCloseDevice(device);
}

ALC_API ALCcontext *ALC_APIENTRY alcCreateContext(ALCdevice *device, const ALCint *attributes)
{
    REAL(alcCreateContext);
    LOCALS;
    // The real library is not asked at all, so no context exists and its error state is not
    // changed by the refusal.
    if (refused("alcCreateContext")) {
        say("alcCreateContext(%s, %s) = NULL (refused)", D(device), attribute_list(attributes, vbuf, sizeof vbuf));
        return nullptr;
    }
    ALCcontext *context = real_alcCreateContext(device, attributes);
    if (context) {
        contexts.add(context);
        counts.contexts_created++;
    }
    // The device, the attributes and the context are each written into a different buffer, so the
    // order in which the compiler evaluates the arguments does not matter.
    say("alcCreateContext(%s, %s) = %s", D(device), attribute_list(attributes, vbuf, sizeof vbuf), C(context));
    return context;
}

ALC_API ALCboolean ALC_APIENTRY alcMakeContextCurrent(ALCcontext *context)
{
    REAL(alcMakeContextCurrent);
    LOCALS;
    // A null context, which releases the current one, is printed as NULL.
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
// Generation forwards first, because the names are known only after the library has written them;
// deletion prints first. A buffer that gets the name 7 and is later deleted gives alGenBuffers(1)
// = [7] and then alDeleteBuffers(1, [7]).
NAMES(alGenBuffers, alDeleteBuffers, buffers_made, buffers_deleted)
NAMES(alGenSources, alDeleteSources, sources_made, sources_deleted)

AL_API void AL_APIENTRY alBufferData(ALuint buffer, ALenum format, const ALvoid *data, ALsizei size, ALsizei frequency)
{
    REAL(alBufferData);
    LOCALS;
    char head[40] = "";
    const unsigned char *bytes = static_cast<const unsigned char *>(data);
    // Writes up to eight leading bytes as hex, enough to tell one block of samples from another.
    // Each turn writes two digits and a terminator, and the next turn overwrites that terminator.
    // Three bytes 00 01 ff give 0001ff; eight bytes take 17 of the 40 characters. With a size of
    // zero the data is not touched and head stays empty.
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
    // Queries are forwarded first, because the value to print exists only once the library has
    // stored it.
    real_alGetBufferi(buffer, param, value);
    say("alGetBufferi(%u, %s) = %d", buffer, E(param), *value);
}

// A list of buffer names as [1, 2, 3].
const char *names(ALsizei n, const ALuint *list, char *out, size_t size)
{
    size_t used = snprintf(out, size, "[");
    for (ALsizei i = 0; i < n && used < size; i++) {
        used += snprintf(out + used, size - used, i ? ", %u" : "%u", list[i]);
    }
    if (used < size) {
        snprintf(out + used, size - used, "]");
    }
    return out;
}

AL_API void AL_APIENTRY alSourceQueueBuffers(ALuint source, ALsizei n, const ALuint *buffers)
{
    REAL(alSourceQueueBuffers);
    LOCALS;
    // The names come from the caller, so they can be printed before the call.
    say("alSourceQueueBuffers(%u, %d, %s)", source, n, names(n, buffers, vbuf, sizeof vbuf));
    real_alSourceQueueBuffers(source, n, buffers);
}

AL_API void AL_APIENTRY alSourceUnqueueBuffers(ALuint source, ALsizei n, ALuint *buffers)
{
    REAL(alSourceUnqueueBuffers);
    LOCALS;
    // Here the array is an output: the library fills it with the names it took off the queue, so
    // it cannot be printed until the call returns.
    real_alSourceUnqueueBuffers(source, n, buffers);
    say("alSourceUnqueueBuffers(%u, %d) = %s", source, n, names(n, buffers, vbuf, sizeof vbuf));
}

// The wrappers for calls that take just a source differ only in name. The macro uses that name as
// the function, as the symbol to look up and as the printed text, so the three cannot drift apart.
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
    // Position, velocity and direction have three components each, so three values are read from
    // the caller's array.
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
    // Orientation is two vectors, forward and then up, and so has six values; position and
    // velocity have three. Reading six for those would run past the caller's array.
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

// Extension lookups are answered, not printed: they are not actions on any object. The
// extension entry points come back as the recorder's own, so that their calls print.
// SONDRIX_REFUSE with an extension's name hides it; with a function's name, the call fails.
ALC_API ALCboolean ALC_APIENTRY alcIsExtensionPresent(ALCdevice *device, const ALCchar *name)
{
    REAL(alcIsExtensionPresent);
    // A hidden extension is reported absent without asking the library. The entry must be the
    // extension's full name, for example ALC_SOFT_loopback.
    if (refused(name)) {
        return ALC_FALSE;
    }
    return real_alcIsExtensionPresent(device, name);
}

// Declared ahead because the table in alcGetProcAddress takes their addresses before they are
// defined.
ALC_API ALCdevice *ALC_APIENTRY alcLoopbackOpenDeviceSOFT(const ALCchar *name);
ALC_API ALCboolean ALC_APIENTRY alcIsRenderFormatSupportedSOFT(ALCdevice *device, ALCsizei frequency, ALCenum channels,
                                                               ALCenum type);
ALC_API void ALC_APIENTRY alcRenderSamplesSOFT(ALCdevice *device, ALCvoid *buffer, ALCsizei frames);
ALC_API const ALCchar *ALC_APIENTRY alcGetStringiSOFT(ALCdevice *device, ALCenum param, ALCsizei index);
ALC_API ALCboolean ALC_APIENTRY alcResetDeviceSOFT(ALCdevice *device, const ALCint *attributes);

// A name in the table is answered with the recorder's function, any other with the library's own
// pointer, whose calls are then not recorded. An extension function that should print needs both a
// wrapper and a row here.
ALC_API void *ALC_APIENTRY alcGetProcAddress(ALCdevice *device, const ALCchar *name)
{
    REAL(alcGetProcAddress);
    static const struct {
        const char *name;
        void *ours;
    } wrapped[] = {
        {"alcLoopbackOpenDeviceSOFT", reinterpret_cast<void *>(alcLoopbackOpenDeviceSOFT)},
        {"alcIsRenderFormatSupportedSOFT", reinterpret_cast<void *>(alcIsRenderFormatSupportedSOFT)},
        {"alcRenderSamplesSOFT", reinterpret_cast<void *>(alcRenderSamplesSOFT)},
        {"alcGetStringiSOFT", reinterpret_cast<void *>(alcGetStringiSOFT)},
        {"alcResetDeviceSOFT", reinterpret_cast<void *>(alcResetDeviceSOFT)},
    };
    for (const auto &w : wrapped) {
        if (strcmp(w.name, name) == 0) {
            // The library is asked first, so a function it does not offer stays NULL for the
            // module too. Handing out the wrapper regardless would make the module believe in the
            // function, and the wrapper would abort in real if the symbol were missing.
            return real_alcGetProcAddress(device, name) ? w.ours : nullptr;
        }
    }
    return real_alcGetProcAddress(device, name);
}

ALC_API ALCdevice *ALC_APIENTRY alcLoopbackOpenDeviceSOFT(const ALCchar *name)
{
    REAL(alcLoopbackOpenDeviceSOFT);
    LOCALS;
    if (refused("alcLoopbackOpenDeviceSOFT")) {
        say("alcLoopbackOpenDeviceSOFT(NULL) = NULL (refused)");
        return nullptr;
    }
    ALCdevice *device = real_alcLoopbackOpenDeviceSOFT(name);
    if (device) {
        // Loopback devices are closed with alcCloseDevice like the others, so they go into the
        // same list and the same counter.
        devices.add(device);
        counts.devices_opened++;
    }
    say("alcLoopbackOpenDeviceSOFT(%s) = %s", name ? name : "NULL", D(device));
    return device;
}

ALC_API ALCboolean ALC_APIENTRY alcIsRenderFormatSupportedSOFT(ALCdevice *device, ALCsizei frequency, ALCenum channels,
                                                               ALCenum type)
{
    REAL(alcIsRenderFormatSupportedSOFT);
    LOCALS;
    // The line shows two enum names and CE already uses ebuf for the channels, so the type needs
    // its own buffer.
    char tbuf[32];
    ALCboolean yes = real_alcIsRenderFormatSupportedSOFT(device, frequency, channels, type);
    say("alcIsRenderFormatSupportedSOFT(%s, %d, %s, %s) = %s", D(device), frequency, CE(channels),
        alc_enum_name(type, tbuf, sizeof tbuf), yes ? "true" : "false");
    return yes;
}

ALC_API void ALC_APIENTRY alcRenderSamplesSOFT(ALCdevice *device, ALCvoid *buffer, ALCsizei frames)
{
    REAL(alcRenderSamplesSOFT);
    LOCALS;
    // The line is the same whether or not the render is refused. When it is, the buffer keeps what
    // the caller had in it.
    say("alcRenderSamplesSOFT(%s, %d)", D(device), frames);
    if (!refused("alcRenderSamplesSOFT")) {  // refused: writes nothing, as a failing library would
        real_alcRenderSamplesSOFT(device, buffer, frames);
    }
}

ALC_API const ALCchar *ALC_APIENTRY alcGetStringiSOFT(ALCdevice *device, ALCenum param, ALCsizei index)
{
    REAL(alcGetStringiSOFT);
    LOCALS;
    const ALCchar *value = real_alcGetStringiSOFT(device, param, index);
    // Only whether a string came back is recorded, so the line does not vary with the names found
    // on a given machine.
    say("alcGetStringiSOFT(%s, %s, %d) = %s", D(device), CE(param), index, value ? "string" : "NULL");
    return value;
}

ALC_API ALCboolean ALC_APIENTRY alcResetDeviceSOFT(ALCdevice *device, const ALCint *attributes)
{
    REAL(alcResetDeviceSOFT);
    LOCALS;
    // When refused, the device is left as it was and the caller gets ALC_FALSE. The line then ends
    // in false, just as it does when the library itself declines.
    ALCboolean ok = refused("alcResetDeviceSOFT") ? ALC_FALSE : real_alcResetDeviceSOFT(device, attributes);
    say("alcResetDeviceSOFT(%s, %s) = %s", D(device), attribute_list(attributes, vbuf, sizeof vbuf), ok ? "true" : "false");
    return ok;
}

ALC_API void ALC_APIENTRY alcGetIntegerv(ALCdevice *device, ALCenum param, ALCsizei size, ALCint *values)
{
    REAL(alcGetIntegerv);
    LOCALS;
    real_alcGetIntegerv(device, param, size, values);
    // Only the first value is printed, however many were asked for. The size test keeps values[0]
    // from being read when the caller passes no room for a result; the line then shows 0.
    say("alcGetIntegerv(%s, %s, %d) = %d", D(device), CE(param), size, size > 0 ? values[0] : 0);
}

ALC_API const ALCchar *ALC_APIENTRY alcGetString(ALCdevice *device, ALCenum param)
{
    REAL(alcGetString);
    LOCALS;
    const ALCchar *value = real_alcGetString(device, param);
    say("alcGetString(%s, %s) = %s", D(device), CE(param), value ? "string" : "NULL");
    return value;
}

ALC_API ALCenum ALC_APIENTRY alcGetError(ALCdevice *device)
{
    REAL(alcGetError);
    LOCALS;
    // Reading the error also clears it in the library, so it is read once and that value is both
    // printed and returned. The same holds for alGetError: a further read anywhere in the recorder
    // would take an error away from the module.
    ALCenum error = real_alcGetError(device);
    say("alcGetError(%s) = 0x%x", D(device), error);
    return error;
}

AL_API ALenum AL_APIENTRY alGetError(void)
{
    REAL(alGetError);
    ALenum error = real_alGetError();
    say("alGetError() = 0x%x", error);
    return error;
}

AL_API ALint AL_APIENTRY alGetInteger(ALenum param)
{
    REAL(alGetInteger);
    LOCALS;
    ALint value = real_alGetInteger(param);
    // Parameters of the global queries are printed in hex as they stand, without going through
    // enum_name.
    say("alGetInteger(0x%x) = %d", param, value);
    return value;
}

AL_API ALfloat AL_APIENTRY alGetFloat(ALenum param)
{
    REAL(alGetFloat);
    ALfloat value = real_alGetFloat(param);
    say("alGetFloat(0x%x) = %.9g", param, value);
    return value;
}

AL_API ALboolean AL_APIENTRY alIsEnabled(ALenum capability)
{
    REAL(alIsEnabled);
    ALboolean value = real_alIsEnabled(capability);
    say("alIsEnabled(0x%x) = %d", capability, value);
    return value;
}

AL_API const ALchar *AL_APIENTRY alGetString(ALenum param)
{
    REAL(alGetString);
    const ALchar *value = real_alGetString(param);
    say("alGetString(0x%x) = %s", param, value ? "string" : "NULL");
    return value;
}

// Fits any call that takes a single ALenum, which is why alDistanceModel can use it although its
// argument is a model and not a capability. alDistanceModel(AL_INVERSE_DISTANCE) is printed with
// 0xd001.
#define CAPABILITY(fn)                                  \
    AL_API void AL_APIENTRY fn(ALenum capability)       \
    {                                                   \
        REAL(fn);                                       \
        say(#fn "(0x%x)", capability);                  \
        real_##fn(capability);                          \
    }
CAPABILITY(alEnable)
CAPABILITY(alDisable)
CAPABILITY(alDistanceModel)

#define WORLD_FLOAT(fn)                                 \
    AL_API void AL_APIENTRY fn(ALfloat value)           \
    {                                                   \
        REAL(fn);                                       \
        say(#fn "(%.9g)", value);                       \
        real_##fn(value);                               \
    }
WORLD_FLOAT(alDopplerFactor)
WORLD_FLOAT(alSpeedOfSound)

// Capture devices are named D1, D2, ... with the output devices.
ALC_API ALCdevice *ALC_APIENTRY alcCaptureOpenDevice(const ALCchar *name, ALCuint frequency, ALCenum format,
                                                      ALCsizei frames)
{
    REAL(alcCaptureOpenDevice);
    LOCALS;
    char quoted[80];
    if (name) {
        snprintf(quoted, sizeof quoted, "\"%s\"", name);
    }
    ALCdevice *device = real_alcCaptureOpenDevice(name, frequency, format, frames);
    if (device) {
        // Capture devices get a number but are not counted, here or when closed, so the devices
        // pair of the balance line covers output and loopback devices only.
        devices.add(device);
    }
    say("alcCaptureOpenDevice(%s, %u, %s, %d) = %s", name ? quoted : "NULL", frequency, E(format), frames, D(device));
    return device;
}

ALC_API ALCboolean ALC_APIENTRY alcCaptureCloseDevice(ALCdevice *device)
{
    REAL(alcCaptureCloseDevice);
    LOCALS;
    say("alcCaptureCloseDevice(%s)", D(device));
    return real_alcCaptureCloseDevice(device);
}

// Unlike PLAYBACK, this needs LOCALS, because the device's short name is built in dbuf.
#define CAPTURE(fn)                                 \
    ALC_API void ALC_APIENTRY fn(ALCdevice *device) \
    {                                               \
        REAL(fn);                                   \
        LOCALS;                                     \
        say(#fn "(%s)", D(device));                 \
        real_##fn(device);                          \
    }
CAPTURE(alcCaptureStart)
CAPTURE(alcCaptureStop)

ALC_API void ALC_APIENTRY alcCaptureSamples(ALCdevice *device, ALCvoid *buffer, ALCsizei frames)
{
    REAL(alcCaptureSamples);
    LOCALS;
    // Records how many frames were asked for; the captured samples themselves are not printed.
    say("alcCaptureSamples(%s, %d)", D(device), frames);
    real_alcCaptureSamples(device, buffer, frames);
}

// Generating calls that make nothing, as the library's do when out of memory: they write
// no name. Given for "fail:alGenEffects" and the like in SONDRIX_REFUSE.
void AL_APIENTRY make_nothing(ALsizei, ALuint *) {}

// Deleting effects and filters is recorded, to show when the module gives them back.
LPALDELETEEFFECTS real_delete_effects;
// Both pointers are null until alGetProcAddress has been asked for the matching name. It sets the
// pointer before it hands out the recording function, so a module that gets the function that way
// always finds it filled in.
LPALDELETEFILTERS real_delete_filters;

// The REAL macro is not used here: the function to forward to is the pointer the library gave
// through alGetProcAddress, not a symbol found by dlsym.
void AL_APIENTRY record_delete_effects(ALsizei n, const ALuint *names)
{
    say("alDeleteEffects(%d, [%u])", n, names[0]);
    real_delete_effects(n, names);
}

void AL_APIENTRY record_delete_filters(ALsizei n, const ALuint *names)
{
    say("alDeleteFilters(%d, [%u])", n, names[0]);
    real_delete_filters(n, names);
}

// The effects extension's other entry points go to the real library unrecorded: the tests
// of effects measure their sound.
AL_API void *AL_APIENTRY alGetProcAddress(const ALchar *name)
{
    REAL(alGetProcAddress);
    char failing[96];
    // The fail: form is tried before the plain name. With fail:alGenEffects the module gets a
    // function that can be called but writes no name; with alGenEffects alone it gets NULL, as if
    // the function did not exist. Because make_nothing takes a count and an array, fail: suits
    // only calls of that shape.
    snprintf(failing, sizeof failing, "fail:%s", name);
    if (refused(failing)) {
        return reinterpret_cast<void *>(make_nothing);
    }
    if (refused(name)) {
        return nullptr;
    }
    void *real = real_alGetProcAddress(name);
    // A null answer is passed on as it is, so a library without the effects functions does not
    // seem to have them.
    if (real && strcmp(name, "alDeleteEffects") == 0) {
        real_delete_effects = reinterpret_cast<LPALDELETEEFFECTS>(real);
        return reinterpret_cast<void *>(record_delete_effects);
    }
    if (real && strcmp(name, "alDeleteFilters") == 0) {
        real_delete_filters = reinterpret_cast<LPALDELETEFILTERS>(real);
        return reinterpret_cast<void *>(record_delete_filters);
    }
    return real;
}

AL_API void AL_APIENTRY alSource3i(ALuint source, ALenum param, ALint a, ALint b, ALint c)
{
    REAL(alSource3i);
    LOCALS;
    // A parameter that is not in the table appears as a decimal: AL_AUXILIARY_SEND_FILTER,
    // 0x20006, is printed as 131078.
    say("alSource3i(%u, %s, %d, %d, %d)", source, E(param), a, b, c);
    real_alSource3i(source, param, a, b, c);
}

// The rest of what the module calls, recorded the same way, so that no call of it leaves
// the stand-in unresolved.
AL_API void AL_APIENTRY alBufferi(ALuint buffer, ALenum param, ALint value)
{
    REAL(alBufferi);
    LOCALS;
    say("alBufferi(%u, %s, %d)", buffer, E(param), value);
    real_alBufferi(buffer, param, value);
}

AL_API void AL_APIENTRY alBufferf(ALuint buffer, ALenum param, ALfloat value)
{
    REAL(alBufferf);
    LOCALS;
    say("alBufferf(%u, %s, %.9g)", buffer, E(param), value);
    real_alBufferf(buffer, param, value);
}

AL_API void AL_APIENTRY alBufferiv(ALuint buffer, ALenum param, const ALint *values)
{
    REAL(alBufferiv);
    LOCALS;
    // Two values are read and printed, which fits a pair such as the start and end of
    // AL_LOOP_POINTS_SOFT. The array must hold at least two.
    say("alBufferiv(%u, %s, [%d, %d])", buffer, E(param), values[0], values[1]);
    real_alBufferiv(buffer, param, values);
}

AL_API void AL_APIENTRY alGetBufferf(ALuint buffer, ALenum param, ALfloat *value)
{
    REAL(alGetBufferf);
    LOCALS;
    real_alGetBufferf(buffer, param, value);
    say("alGetBufferf(%u, %s) = %.9g", buffer, E(param), *value);
}

AL_API void AL_APIENTRY alGetBufferiv(ALuint buffer, ALenum param, ALint *values)
{
    REAL(alGetBufferiv);
    LOCALS;
    real_alGetBufferiv(buffer, param, values);
    // Reads two values back after the library has stored them, in the same form as alBufferiv, so
    // that a pair set and then queried can be compared by eye.
    say("alGetBufferiv(%u, %s) = [%d, %d]", buffer, E(param), values[0], values[1]);
}

AL_API void AL_APIENTRY alListeneri(ALenum param, ALint value)
{
    REAL(alListeneri);
    LOCALS;
    say("alListeneri(%s, %d)", E(param), value);
    real_alListeneri(param, value);
}

AL_API void AL_APIENTRY alGetListeneri(ALenum param, ALint *value)
{
    REAL(alGetListeneri);
    LOCALS;
    real_alGetListeneri(param, value);
    say("alGetListeneri(%s) = %d", E(param), *value);
}

AL_API ALboolean AL_APIENTRY alIsExtensionPresent(const ALchar *name)
{
    REAL(alIsExtensionPresent);
    ALboolean present = real_alIsExtensionPresent(name);
    // Unlike alcIsExtensionPresent, this lookup is printed and does not consult SONDRIX_REFUSE.
    say("alIsExtensionPresent(%s) = %d", name, present);
    return present;
}

AL_API ALenum AL_APIENTRY alGetEnumValue(const ALchar *name)
{
    REAL(alGetEnumValue);
    ALenum value = real_alGetEnumValue(name);
    // The value is printed in hex and returned unchanged, so the module goes on with the library's
    // own number.
    say("alGetEnumValue(%s) = 0x%x", name, value);
    return value;
}

ALC_API ALCenum ALC_APIENTRY alcGetEnumValue(ALCdevice *device, const ALCchar *name)
{
    REAL(alcGetEnumValue);
    LOCALS;
    ALCenum value = real_alcGetEnumValue(device, name);
    say("alcGetEnumValue(%s, %s) = 0x%x", D(device), name, value);
    return value;
}

}  // extern "C"
