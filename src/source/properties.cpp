// A source's properties: the dense table of the core codes, the extensions' codes out of
// line, and the three codes whose value is a handle (the buffer, the direct filter, a send).
#include "src/source/source.h"
#include "src/source/sends.h"
#include "src/buffer/buffer.h"
#include "src/core/properties.h"
#include <AL/alext.h>
#include <AL/efx.h>

using namespace sondrix;

namespace {

using K = PropertyType;
constexpr Access read_only = Access::read, write_only = Access::write;

enum : uint8_t { attach_buffer = 1, direct_filter, send };

constexpr PropertyTable<AL_SOURCE_RELATIVE, AL_DIRECT_CHANNELS_SOFT> source_properties{
    {AL_SOURCE_RELATIVE, K::integer},
    {AL_CONE_INNER_ANGLE, K::floating},
    {AL_CONE_OUTER_ANGLE, K::floating},
    {AL_PITCH, K::floating},
    {AL_POSITION, K::vector, 3},
    {AL_DIRECTION, K::vector, 3},
    {AL_VELOCITY, K::vector, 3},
    {AL_LOOPING, K::integer, 1, write_only},  // a bool converts to 1 or 0, like the integer class
    {AL_BUFFER, K::none, 1, write_only, attach_buffer},
    {AL_GAIN, K::floating},
    {AL_MIN_GAIN, K::floating},
    {AL_MAX_GAIN, K::floating},
    {AL_SOURCE_STATE, K::integer},
    {AL_REFERENCE_DISTANCE, K::floating},
    {AL_ROLLOFF_FACTOR, K::floating},
    {AL_CONE_OUTER_GAIN, K::floating},
    {AL_MAX_DISTANCE, K::floating},
    {AL_SEC_OFFSET, K::floating},
    {AL_SAMPLE_OFFSET, K::integer},
    {AL_BYTE_OFFSET, K::integer},
    {AL_SOURCE_TYPE, K::integer, 1, read_only},
    {AL_BUFFERS_QUEUED, K::integer, 1, read_only},
    {AL_BUFFERS_PROCESSED, K::integer, 1, read_only},
    {AL_STEREO_ANGLES, K::vector, 2},  // radians, left then right, for stereo sources
    {AL_SOURCE_RADIUS, K::floating},
    {AL_DIRECT_CHANNELS_SOFT, K::integer},
};

// The effects extension's codes, dense again: the direct filter and the sends among them.
constexpr PropertyTable<AL_DIRECT_FILTER, AL_AUXILIARY_SEND_FILTER_GAINHF_AUTO> source_efx_properties{
    {AL_DIRECT_FILTER, K::none, 1, write_only, direct_filter},
    {AL_AUXILIARY_SEND_FILTER, K::none, 1, write_only, send},
    {AL_AIR_ABSORPTION_FACTOR, K::floating},
    {AL_ROOM_ROLLOFF_FACTOR, K::floating},
    {AL_CONE_OUTER_GAINHF, K::floating},
    {AL_DIRECT_FILTER_GAINHF_AUTO, K::integer},
    {AL_AUXILIARY_SEND_FILTER_GAIN_AUTO, K::integer},
    {AL_AUXILIARY_SEND_FILTER_GAINHF_AUTO, K::integer},
};

// The other extensions' codes, far from the others.
constexpr PropertyCode source_extension_codes[] = {
    {AL_SOURCE_RESAMPLER_SOFT, K::integer},
    {AL_SOURCE_SPATIALIZE_SOFT, K::integer},
    {AL_DISTANCE_MODEL, K::integer},  // used where AL_SOURCE_DISTANCE_MODEL is enabled
    // The offset with the latency, unrounded: seconds as doubles, or the 32.32 fixed-point
    // sample offset with nanoseconds.
    {AL_SEC_OFFSET_LATENCY_SOFT, K::doubles, 2, read_only},
    {AL_SAMPLE_OFFSET_LATENCY_SOFT, K::integers64, 2, read_only},
    {AL_BYTE_LENGTH_SOFT, K::integer, 1, read_only},
    {AL_SAMPLE_LENGTH_SOFT, K::integer, 1, read_only},
    {AL_SEC_LENGTH_SOFT, K::floating, 1, read_only},
};

static_assert(decltype(source_properties)::beyond_range(source_extension_codes) &&
              decltype(source_efx_properties)::beyond_range(source_extension_codes));
constexpr SparseTable source_extension_properties{source_extension_codes};

[[gnu::always_inline]] inline Property find_extension_property(zend_long code)
{
    return source_efx_properties.find(code, [](zend_long c) { return source_extension_properties.find(c); });
}

// Attaches a buffer, or with null detaches what the source holds, and holds what the
// source then plays. The library refuses the change on a playing or paused source, so
// what the source holds is read back rather than assumed.
[[gnu::always_inline]] inline void attach(Source *source, zend_resource *res, const Buffer *buffer)
{
    ALint want = buffer ? static_cast<ALint>(buffer->name) : 0;
    // What the source plays and how many it has queued, read as one pair and compared at once.
    ALint now[2];
    memset(now, 0xff, sizeof now);  // -1 in both, should the library write neither
    within(source->owner, [&] {
        alSourcei(source->name, AL_BUFFER, want);
        alGetSourcei(source->name, AL_BUFFER, &now[0]);
        alGetSourcei(source->name, AL_BUFFERS_QUEUED, &now[1]);
    });
    const ALint wanted[2] = {want, buffer ? 1 : 0};
    if (memcmp(now, wanted, sizeof now) != 0) {
        return;
    }
    // The same buffer again (a sound set before each play): its hold stays as it is. The
    // hint lays this path out straight; a change of holds costs far more than a jump. One
    // hold that unqueueing left off the list's start takes the longer way, as rightly.
    if (EXPECTED(buffer && source->held_count == 1 && source->held_first == 0 && source->held->res == res)) {
        return;
    }
    // Hold the new one before letting go of the old: it may be the same buffer.
    HeldList old = take_buffers(source);
    if (buffer) {
        hold(source, res);
    }
    let_go(old);
}

void set_buffer(Source *source, zval *value, zval *return_value)
{
    if (UNEXPECTED(Z_TYPE_P(value) != IS_RESOURCE)) {
        if (Z_TYPE_P(value) != IS_NULL) {
            warn("Non resource passed while setting buffer.");
            RETURN_FALSE;
        }
        attach(source, nullptr, nullptr);  // detaches
        RETURN_TRUE;
    }
    Buffer *buffer = BufferHandle::fetch(value);
    if (UNEXPECTED(!buffer)) {
        RETURN_THROWS();
    }
    // The library would take the name as one of this device's buffers. A source gone
    // with its context reaches nothing, and attach() holds nothing for it.
    if (UNEXPECTED(buffer->owner != source->owner->device) && reachable(source->owner)) {
        warn("Buffer belongs to another device.");
        RETURN_FALSE;
    }
    attach(source, Z_RES_P(value), buffer);
    RETURN_TRUE;
}

struct SourceProperties {
    using Record = Source;
    using Handle = SourceHandle;
    static constexpr uint32_t vector_room = 3;

    // The common codes cost one index into the dense table, inline.
    [[gnu::always_inline]] static Property find(const Source *, zend_long code)
    {
        return source_properties.find(code, find_extension_property);
    }
    template <class Call>
    [[gnu::always_inline]] static Outcome reach(Source *source, Call &&call)
    {
        return sondrix::reach(source->owner, call);
    }
    static void seti(Source *s, ALenum code, ALint v) { alSourcei(s->name, code, v); }
    static void setf(Source *s, ALenum code, ALfloat v) { alSourcef(s->name, code, v); }
    static void setfv(Source *s, ALenum code, const ALfloat *v) { alSourcefv(s->name, code, v); }
    static void geti(Source *s, ALenum code, ALint *v) { alGetSourcei(s->name, code, v); }
    static void getf(Source *s, ALenum code, ALfloat *v) { alGetSourcef(s->name, code, v); }
    static void getfv(Source *s, ALenum code, ALfloat *v) { alGetSourcefv(s->name, code, v); }
    static bool wide_present() { return source_latency_calls() != nullptr; }
    static void getdv(Source *s, ALenum code, double *v) { source_latency_calls()->getdv(s->name, code, v); }
    static void geti64v(Source *s, ALenum code, int64_t *v)
    {
        source_latency_calls()->geti64v(s->name, code, reinterpret_cast<ALint64SOFT *>(v));
    }
    static void special(Source *source, zval *handle, ALenum code, Property p, zval *value, zval *return_value)
    {
        switch (p.handler) {
        case attach_buffer:
            set_buffer(source, value, return_value);
            return;
        case direct_filter:
            set_direct_filter(source, code, value, return_value);
            return;
        default:
            set_send(source, handle, value, return_value);
        }
    }
};

}  // namespace

ZEND_FUNCTION(sondrix_source_get)
{
    property_get<SourceProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_set)
{
    property_set<SourceProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
