// The handle kinds. They differ only in type name, identifier, record and destructor,
// so one template serves fetch, register and release for all of them.
#ifndef SONDRIX_HANDLES_H
#define SONDRIX_HANDLES_H

#include "src/module/common.h"
#include "src/module/owners.h"
#include <type_traits>

// Written once at startup, only read afterwards.
extern int le_device, le_context, le_buffer, le_source, le_capture, le_effect, le_filter, le_slot;

zend_result register_handle_types(int module_number);

namespace sondrix {

inline constexpr char device_type_name[] = "Sondrix(Device)";
inline constexpr char context_type_name[] = "Sondrix(Context)";
inline constexpr char buffer_type_name[] = "Sondrix(Buffer)";
inline constexpr char source_type_name[] = "Sondrix(Source)";
inline constexpr char capture_type_name[] = "Sondrix(Capture)";
inline constexpr char effect_type_name[] = "Sondrix(Effect)";
inline constexpr char filter_type_name[] = "Sondrix(Filter)";
inline constexpr char slot_type_name[] = "Sondrix(EffectSlot)";

// What a source can hold while it uses it: a buffer it plays, an effect slot it sends to.
struct Shared {
    uint32_t holds;  // holds of sources, once for each time attached, queued or sent to
    bool ended;      // the script's handle has ended; the record lives on while held
};

// A buffer, source, effect, filter or effect slot: the library's name and the owner it was
// made in. Name 0 and the no_* owner when no context was current: the library made nothing.
struct Buffer : Shared {
    ALuint name;
    Device *owner;
};

struct Slot : Shared {
    ALuint name;
    Context *owner;
};

struct TypeParameters;

struct Effect {
    ALuint name;
    Device *owner;
    ALint type;                      // which parameters it takes
    const TypeParameters *parameters;  // those of its type
};

using Filter = Effect;

// One object that a source holds: its resource, referenced by the hold, and its record,
// which outlives a resource that the script ended.
struct Held {
    zend_resource *res;
    Shared *object;
    int kind;  // le_buffer or le_slot, which the resource no longer says once ended
};

struct Source {
    ALuint name;
    Context *owner;
    Held *held;  // the buffers it plays, oldest first (src/source/holds.h)
    uint32_t held_count, held_room;
    Held *sends;  // the effect slot of each send, or none; sends_room of them
    uint32_t sends_room;
};

// An input device, and the bytes of one frame of what it records.
struct Capture {
    ALCdevice *al;
    uint32_t frame_bytes;
};

// Record is what the resource holds, in request memory, owned by the handle.
template <typename Record, int &Id, const char *Name>
struct Handle {
    using record = Record;
    static constexpr const char *name = Name;

    // The record of a live handle of this kind, or nullptr once the engine has thrown
    // its TypeError naming the type (a handle of another kind, or one already ended).
    static Record *fetch(zval *zv)
    {
        zend_resource *res = Z_RES_P(zv);
        if (EXPECTED(res->type == Id)) {
            return static_cast<Record *>(res->ptr);
        }
        return static_cast<Record *>(zend_fetch_resource(res, Name, Id));
    }

    // The same after script code may have run since the first fetch (a conversion's
    // warning reaching an error handler): nullptr when that code threw, or ended the
    // handle, which is then the engine's TypeError.
    static Record *refetch(zval *zv)
    {
        if (UNEXPECTED(EG(exception))) {
            return nullptr;
        }
        return fetch(zv);
    }

    static zend_resource *wrap(Record *record) { return zend_register_resource(record, Id); }
};

using DeviceHandle = Handle<Device, le_device, device_type_name>;
using ContextHandle = Handle<Context, le_context, context_type_name>;
using BufferHandle = Handle<Buffer, le_buffer, buffer_type_name>;
using SourceHandle = Handle<Source, le_source, source_type_name>;
using CaptureHandle = Handle<Capture, le_capture, capture_type_name>;
using EffectHandle = Handle<Effect, le_effect, effect_type_name>;
using FilterHandle = Handle<Filter, le_filter, filter_type_name>;
using SlotHandle = Handle<Slot, le_slot, slot_type_name>;

// Ends a handle now, whatever number of script variables hold it: the destructor runs
// once, the resource is marked dead so every later fetch fails, and the variables
// stay valid. Dropping a reference instead would take one that the script owns.
inline void release(zend_resource *res) { zend_list_close(res); }

// A library call on a source, in its own context; none once the source is gone.
template <auto Call>
inline void on_source(Source *source)
{
    within(source->owner, [source] { Call(source->name); });
}

// A library call on a context; none once it is gone, its address may be another's now.
template <auto Call>
inline void on_context(Context *context)
{
    if (context->al) {
        Call(context->al);
    }
}

// The shape of every function that takes one handle and returns true: parse "r",
// fetch, then one action. Act takes either the resource (release) or the record.
template <class Kind, auto Act>
inline void act_on_handle(INTERNAL_FUNCTION_PARAMETERS)
{
    zval *handle;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_RESOURCE(handle)
    ZEND_PARSE_PARAMETERS_END();

    typename Kind::record *record = Kind::fetch(handle);
    if (UNEXPECTED(!record)) {
        RETURN_THROWS();
    }
    if constexpr (std::is_invocable_v<decltype(Act), zend_resource *>) {
        Act(Z_RES_P(handle));
    } else {
        Act(record);
    }
    RETURN_TRUE;
}

// The shape of the getters and setters of a handle: parse (handle, int[, mixed]) and
// fetch. The record, or null once the engine has thrown.
template <class Kind>
inline typename Kind::record *parse_handle_int(zend_execute_data *execute_data, zval *&handle, zend_long &number)
{
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_LONG(number)
    ZEND_PARSE_PARAMETERS_END_EX(return nullptr);
    return Kind::fetch(handle);
}

template <class Kind>
inline typename Kind::record *parse_handle_int_value(zend_execute_data *execute_data, zval *&handle, zend_long &number,
                                                     zval *&value)
{
    ZEND_PARSE_PARAMETERS_START(3, 3)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_LONG(number)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END_EX(return nullptr);
    return Kind::fetch(handle);
}

// A setter's value that is a handle of this kind or null: true with the record (nullptr
// for null), false once the engine has thrown its TypeError. The value is the setter's
// third argument; part names the element of an array it stands in, or is "".
template <class Kind>
inline bool handle_or_null(zval *value, const char *part, typename Kind::record *&out)
{
    out = nullptr;
    if (Z_TYPE_P(value) == IS_NULL) {
        return true;
    }
    if (UNEXPECTED(Z_TYPE_P(value) != IS_RESOURCE)) {
        zend_argument_type_error(3, "%smust be of type %s resource or null, %s given", part, Kind::name,
                                 zend_zval_type_name(value));
        return false;
    }
    return (out = Kind::fetch(value)) != nullptr;
}

// Who owns a new buffer or source: what is current, if the library gave it a name.
inline void adopt(Buffer *buffer)
{
    buffer->owner = buffer->name && current_device ? current_device : &no_device;
    buffer->holds = 0;
    buffer->ended = false;
    retain(buffer->owner);
}

inline void adopt(Source *source)
{
    source->owner = source->name && current ? current : &no_context;
    source->held = source->sends = nullptr;
    source->held_count = source->held_room = source->sends_room = 0;
    retain(source->owner);
}

inline void adopt(Slot *slot)
{
    slot->owner = slot->name && current ? current : &no_context;
    slot->holds = 0;
    slot->ended = false;
    retain(slot->owner);
}

// Buffers and sources: a zeroed name, one generated name, a new handle. Without a
// current context the library writes nothing, and the zero keeps a stray name out of
// the record.
template <class Kind, auto Generate>
inline void create_named(INTERNAL_FUNCTION_PARAMETERS)
{
    ZEND_PARSE_PARAMETERS_NONE();

    auto *record = static_cast<typename Kind::record *>(emalloc(sizeof(typename Kind::record)));
    record->name = 0;
    Generate(1, &record->name);
    adopt(record);
    RETURN_RES(Kind::wrap(record));
}

}  // namespace sondrix

#endif
