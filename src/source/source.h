// Sources: objects of the context that was current when they were made. A source holds
// what it uses (src/core/holds.h): the buffers it plays, attached or queued, in the
// order the library plays them, and the effect slot of each send.
#ifndef SONDRIX_SOURCE_H
#define SONDRIX_SOURCE_H

#include "src/core/handle.h"
#include "src/core/holds.h"
#include "src/device/device.h"

extern SONDRIX_LOCAL int le_source;

namespace sondrix {

inline constexpr char source_type_name[] = "Sondrix(Source)";

struct Source {
    ALuint name;  // 0 with no_context when no context was current: the library made nothing
    ContextOwner *owner;
    Held *held;  // the buffers it plays, oldest first, from held_first on
    uint32_t held_first, held_count, held_room;
    Held *sends;  // the effect slot of each send, or none; sends_room of them
    uint32_t sends_room;
    Source *next_sender, *previous_sender;  // in its context's senders, once it has sends
};

using SourceHandle = Handle<Source, le_source, source_type_name>;

void adopt(Source *source);

zend_result register_source_type(int module_number);

// A library call on a source, in its own context; none once the source is gone.
template <auto Call>
inline void on_source(Source *source)
{
    within(source->owner, [source] { Call(source->name); });
}

void make_hold_room(Source *source);

// Adds one hold at the end of the source's list of buffers; inline, as streaming adds one
// a buffer.
inline void hold(Source *source, zend_resource *res)
{
    if (UNEXPECTED(source->held_first + source->held_count == source->held_room)) {
        make_hold_room(source);
    }
    source->held[source->held_first + source->held_count++] = take_hold(res);
}

// The oldest holds, which unqueueing takes off the front: no move of the rest.
inline Held *oldest_holds(Source *source) { return source->held + source->held_first; }

inline void drop_oldest_holds(Source *source, uint32_t count)
{
    source->held_count -= count;
    source->held_first = source->held_count ? source->held_first + count : 0;
}

// The buffers it plays, taken off it, leaving it none.
HeldList take_buffers(Source *source);

// After a context is made on the device, or the device reset or reopened: the library
// drops the sends that the device no longer has, and the slots they held are let go.
void drop_sends_beyond(Device *device, uint32_t kept);

}  // namespace sondrix

#endif
