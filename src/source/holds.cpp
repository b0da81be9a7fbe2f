#include "src/source/holds.h"
#include "src/effect/efx.h"

namespace sondrix {

void give_back_if_unheld(Slot *slot)
{
    if (slot->holds || !slot->ended) {
        return;
    }
    within(slot->owner, [slot] { efx()->delete_slots(1, &slot->name); });
    drop(slot->owner);
    efree(slot);
}

void give_back_if_unheld(Buffer *buffer)
{
    if (buffer->holds || !buffer->ended) {
        return;
    }
    // Gone with its device, or its device has no context left: the library frees it
    // with the device.
    within(buffer->owner, [buffer] { alDeleteBuffers(1, &buffer->name); });
    drop(buffer->owner);
    efree(buffer);
}

void grow_holds(Source *source)
{
    source->held_room = source->held_room ? 2 * source->held_room : 4;
    source->held = static_cast<Held *>(safe_erealloc(source->held, source->held_room, sizeof(Held), 0));
}

void let_go(Held held)
{
    held.object->holds--;
    if (held.kind == le_buffer) {
        give_back_if_unheld(static_cast<Buffer *>(held.object));
    } else {
        give_back_if_unheld(static_cast<Slot *>(held.object));
    }
    // The hold's own reference. Where it was the last one, the handle ends now and its
    // destructor gives the buffer back, since no source holds it any more.
    zend_list_delete(held.res);
}

HeldList take_buffers(Source *source)
{
    HeldList list{source->held, source->held_count};
    source->held = nullptr;
    source->held_count = source->held_room = 0;
    return list;
}

HeldList take_sends(Source *source)
{
    HeldList list{source->sends, source->sends_room};
    source->sends = nullptr;
    source->sends_room = 0;
    return list;
}

void let_go(HeldList list)
{
    for (uint32_t i = 0; i < list.count; i++) {
        if (list.items[i].res) {
            let_go(list.items[i]);
        }
    }
    if (list.items) {
        efree(list.items);
    }
}

}  // namespace sondrix
