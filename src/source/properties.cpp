#include "src/module/handles.h"
#include "src/module/convert.h"
#include "src/module/property_table.h"
#include "src/source/holds.h"
#include "src/effect/efx.h"
#include <AL/alext.h>
#include <cstring>

using namespace sondrix;

namespace {

using K = PropertyKind;

// The getter answers integer, float and vector; the setter also looping and buffer, and
// refuses the integers that only read.
constexpr PropertyTable<AL_SOURCE_RELATIVE, AL_DIRECT_CHANNELS_SOFT> source_properties{
    {AL_SOURCE_RELATIVE, K::integer, 1},
    {AL_CONE_INNER_ANGLE, K::floating, 1},
    {AL_CONE_OUTER_ANGLE, K::floating, 1},
    {AL_PITCH, K::floating, 1},
    {AL_POSITION, K::vector, 3},
    {AL_DIRECTION, K::vector, 3},
    {AL_VELOCITY, K::vector, 3},
    {AL_LOOPING, K::looping, 1},
    {AL_BUFFER, K::buffer, 1},
    {AL_GAIN, K::floating, 1},
    {AL_MIN_GAIN, K::floating, 1},
    {AL_MAX_GAIN, K::floating, 1},
    {AL_SOURCE_STATE, K::integer, 1},
    {AL_REFERENCE_DISTANCE, K::floating, 1},
    {AL_ROLLOFF_FACTOR, K::floating, 1},
    {AL_CONE_OUTER_GAIN, K::floating, 1},
    {AL_MAX_DISTANCE, K::floating, 1},
    {AL_SEC_OFFSET, K::floating, 1},
    {AL_SAMPLE_OFFSET, K::integer, 1},
    {AL_BYTE_OFFSET, K::integer, 1},
    {AL_SOURCE_TYPE, K::integer, 1, false},
    {AL_BUFFERS_QUEUED, K::integer, 1, false},
    {AL_BUFFERS_PROCESSED, K::integer, 1, false},
    {AL_DIRECT_CHANNELS_SOFT, K::integer, 1},
};

// Codes of extensions, far from the others.
constexpr Property source_extension_properties[] = {
    {AL_SOURCE_RESAMPLER_SOFT, K::integer},
    {AL_SOURCE_SPATIALIZE_SOFT, K::integer},
    {AL_DISTANCE_MODEL, K::integer},  // used where AL_SOURCE_DISTANCE_MODEL is enabled
    {AL_DIRECT_FILTER, K::handle},
    {AL_AUXILIARY_SEND_FILTER, K::send},
    {AL_AIR_ABSORPTION_FACTOR, K::floating},
    {AL_ROOM_ROLLOFF_FACTOR, K::floating},
    {AL_CONE_OUTER_GAINHF, K::floating},
    {AL_DIRECT_FILTER_GAINHF_AUTO, K::integer},
    {AL_AUXILIARY_SEND_FILTER_GAIN_AUTO, K::integer},
    {AL_AUXILIARY_SEND_FILTER_GAINHF_AUTO, K::integer},
};

// A filter handle or null, as the name the library takes: 0 for null. False after the
// engine's TypeError or the module's warning.
bool filter_value(zval *value, const char *part, const Source *source, ALint &name)
{
    Filter *filter;
    if (!handle_or_null<FilterHandle>(value, part, filter)) {
        return false;
    }
    if (filter && reachable(source->owner) && filter->owner != source->owner->device) {
        warn("Filter belongs to another device.");
        return false;
    }
    name = filter ? static_cast<ALint>(filter->name) : 0;
    return true;
}

// [slot or null, send number, filter or null]: the slot is held while the send uses it.
void set_send(Source *source, zval *handle, zval *value, zval *return_value)
{
    if (Z_TYPE_P(value) != IS_ARRAY) {
        warn("Non array setting passed for array property.");
        RETURN_FALSE;
    }
    zval *parts[3];
    for (zend_ulong i = 0; i < 3; i++) {
        if (!(parts[i] = zend_hash_index_find_deref(Z_ARRVAL_P(value), i))) {
            php_error_docref(nullptr, E_WARNING, "setting[" ZEND_LONG_FMT "] not found.", static_cast<zend_long>(i));
            RETURN_FALSE;
        }
    }
    ALint send = to_int(parts[1]);
    if (UNEXPECTED(conversion_runs_code(parts[1])) && !(source = SourceHandle::refetch(handle))) {
        RETURN_THROWS();
    }
    Slot *slot;
    if (!handle_or_null<SlotHandle>(parts[0], "[0] ", slot)) {
        RETURN_THROWS();
    }
    ALint filter;
    if (!filter_value(parts[2], "[2] ", source, filter)) {
        RETURN_FALSE;  // the warning, or the engine's TypeError
    }
    if (!reachable(source->owner)) {
        RETURN_TRUE;  // gone with its context
    }
    if (slot && slot->owner != source->owner) {
        warn("Effect slot belongs to another context.");
        RETURN_FALSE;
    }
    ALCint sends = 0;
    alcGetIntegerv(source->owner->device->al, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    within(source->owner, [&] { alSource3i(source->name, AL_AUXILIARY_SEND_FILTER, slot ? static_cast<ALint>(slot->name) : 0, send, filter); });
    // A send the device does not have: the library refused it, and nothing is held.
    if (send < 0 || send >= sends) {
        RETURN_TRUE;
    }
    if (static_cast<uint32_t>(send) >= source->sends_room) {
        uint32_t room = static_cast<uint32_t>(sends);
        source->sends = static_cast<Held *>(safe_erealloc(source->sends, room, sizeof(Held), 0));
        memset(source->sends + source->sends_room, 0, (room - source->sends_room) * sizeof(Held));
        source->sends_room = room;
    }
    Held old = source->sends[send];
    source->sends[send] = slot ? take_hold(Z_RES_P(parts[0]), le_slot) : Held{};
    if (old.res) {
        let_go(old);
    }
    RETURN_TRUE;
}


[[gnu::cold, gnu::noinline]] PropertySlot find_extension_property(zend_long code)
{
    return find_property(source_extension_properties, code);
}

// The common codes cost one index into the dense table, inline.
[[gnu::always_inline]] inline PropertySlot find_source_property(zend_long code)
{
    PropertySlot slot = source_properties.find(code);
    return EXPECTED(slot.kind != K::none) ? slot : find_extension_property(code);
}

// Attaches a buffer, or with null detaches what the source holds, and holds what the
// source then plays. The library refuses the change on a playing or paused source, so
// what the source holds is read back rather than assumed.
void attach(Source *source, zval *value, Buffer *buffer)
{
    ALint want = buffer ? static_cast<ALint>(buffer->name) : 0;
    ALint now = -1, queued = -1;
    within(source->owner, [&] {
        alSourcei(source->name, AL_BUFFER, want);
        alGetSourcei(source->name, AL_BUFFER, &now);
        alGetSourcei(source->name, AL_BUFFERS_QUEUED, &queued);
    });
    if (now != want || queued != (buffer ? 1 : 0)) {
        return;
    }
    // Hold the new one before letting go of the old: it may be the same buffer.
    HeldList old = take_buffers(source);
    if (buffer) {
        hold(source, Z_RES_P(value));
    }
    let_go(old);
}

constexpr uint32_t source_vector_size = 3;

}  // namespace

ZEND_FUNCTION(sondrix_source_get)
{
    zval *handle;
    zend_long property;
    Source *source = parse_handle_int<SourceHandle>(execute_data, handle, property);
    if (UNEXPECTED(!source)) {
        RETURN_THROWS();
    }
    // Outputs start at zero: the library writes nothing without a context, and a source
    // that went with its context is not asked.
    ALenum code = static_cast<ALenum>(property);
    switch (find_source_property(property).kind) {
    case K::integer: {
        ALint value = 0;
        within(source->owner, [&] { alGetSourcei(source->name, code, &value); });
        RETURN_LONG(value);
    }
    case K::floating: {
        ALfloat value = 0.0f;
        within(source->owner, [&] { alGetSourcef(source->name, code, &value); });
        RETURN_DOUBLE(value);
    }
    case K::vector: {
        ALfloat values[source_vector_size] = {};
        within(source->owner, [&] { alGetSourcefv(source->name, code, values); });
        return_float_vector(return_value, values, source_vector_size);
        return;
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}

ZEND_FUNCTION(sondrix_source_set)
{
    zval *handle, *value;
    zend_long property;
    Source *source = parse_handle_int_value<SourceHandle>(execute_data, handle, property, value);
    if (UNEXPECTED(!source)) {
        RETURN_THROWS();
    }
    ALenum code = static_cast<ALenum>(property);
    PropertySlot slot = find_source_property(property);
    switch (slot.kind) {
    case K::buffer: {
        Buffer *buffer = nullptr;  // null detaches
        if (Z_TYPE_P(value) != IS_NULL) {
            if (Z_TYPE_P(value) != IS_RESOURCE) {
                warn("Non resource passed while setting buffer.");
                RETURN_FALSE;
            }
            if (UNEXPECTED(!(buffer = BufferHandle::fetch(value)))) {
                RETURN_THROWS();
            }
        }
        if (!reachable(source->owner)) {
            RETURN_TRUE;  // gone with its context
        }
        // The library would take the name as one of this device's buffers.
        if (buffer && UNEXPECTED(buffer->owner != source->owner->device)) {
            warn("Buffer belongs to another device.");
            RETURN_FALSE;
        }
        attach(source, value, buffer);
        RETURN_TRUE;
    }
    case K::handle: {  // the direct filter, copied by the library
        ALint filter;
        if (!filter_value(value, "", source, filter)) {
            RETURN_FALSE;  // the warning, or the engine's TypeError
        }
        within(source->owner, [&] { alSourcei(source->name, code, filter); });
        RETURN_TRUE;
    }
    case K::send:
        set_send(source, handle, value, return_value);
        return;
    // Converting may warn, and the script's error handler may then throw or end the
    // source: the source is fetched again before the library sees it.
    case K::integer:
        if (UNEXPECTED(!slot.settable)) {
            warn("Invalid property.");
            RETURN_FALSE;
        }
        [[fallthrough]];
    case K::looping: {  // a bool converts to 1 or 0, like the integer class
        ALint converted = to_int(value);
        if (UNEXPECTED(conversion_runs_code(value)) && !(source = SourceHandle::refetch(handle))) {
            RETURN_THROWS();
        }
        within(source->owner, [&] { alSourcei(source->name, code, converted); });
        RETURN_TRUE;
    }
    case K::floating: {
        ALfloat converted = to_float(value);
        if (UNEXPECTED(conversion_runs_code(value)) && !(source = SourceHandle::refetch(handle))) {
            RETURN_THROWS();
        }
        within(source->owner, [&] { alSourcef(source->name, code, converted); });
        RETURN_TRUE;
    }
    case K::vector: {
        ALfloat values[source_vector_size];
        bool pure;
        if (!vector_value(value, source_vector_size, values, pure)) {
            RETURN_FALSE;
        }
        if (UNEXPECTED(!pure) && !(source = SourceHandle::refetch(handle))) {
            RETURN_THROWS();
        }
        within(source->owner, [&] { alSourcefv(source->name, code, values); });
        RETURN_TRUE;
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}
