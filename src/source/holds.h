// What a source holds while it uses it: the buffers it plays, attached or queued, in the
// order the library plays them. Each hold keeps a reference to the buffer's resource, so
// a handle that the script dropped lives on, and counts on the buffer's record, so a
// handle that the script ended keeps its library buffer until the last hold goes. Effect
// slots that a source sends to take the same path.
#ifndef SONDRIX_HOLDS_H
#define SONDRIX_HOLDS_H

#include "src/module/handles.h"

namespace sondrix {

// Gives a buffer or slot whose handle has ended back to the library, unless a source holds it.
void give_back_if_unheld(Buffer *buffer);
void give_back_if_unheld(Slot *slot);

// A new hold of the resource of a buffer or slot.
inline Held take_hold(zend_resource *res, int kind)
{
    auto *object = static_cast<Shared *>(res->ptr);
    GC_ADDREF(res);
    object->holds++;
    return Held{res, object, kind};
}

void grow_holds(Source *source);

// Adds one hold at the end of the source's list of buffers; inline, as streaming adds one
// a buffer.
inline void hold(Source *source, zend_resource *res)
{
    if (UNEXPECTED(source->held_count == source->held_room)) {
        grow_holds(source);
    }
    source->held[source->held_count++] = take_hold(res, le_buffer);
}

// Lets go of one hold: the buffer goes back to the library once its handle has ended
// and no source holds it; the resource once no reference is left.
void let_go(Held held);

// Holds taken off a source, to let go of once the library's source no longer uses them
// (a new buffer attached, the source deleted). An empty send has no resource.
struct HeldList {
    Held *items;
    uint32_t count;
};

HeldList take_buffers(Source *source);  // the buffers it plays, leaving it none
HeldList take_sends(Source *source);    // the slots it sends to, leaving it no sends

// Lets go of every hold of the list, and frees it.
void let_go(HeldList list);

}  // namespace sondrix

#endif
