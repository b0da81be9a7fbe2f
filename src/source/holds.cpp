#include "src/source/holds.h"

namespace sondrix {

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

void hold(Source *source, zend_resource *res, Buffer *buffer)
{
    if (source->held_count == source->held_room) {
        source->held_room = source->held_room ? 2 * source->held_room : 4;
        source->held = static_cast<Held *>(safe_erealloc(source->held, source->held_room, sizeof(Held), 0));
    }
    GC_ADDREF(res);
    buffer->holds++;
    source->held[source->held_count++] = Held{res, buffer};
}

void let_go(Held held)
{
    held.buffer->holds--;
    give_back_if_unheld(held.buffer);
    // The hold's own reference. Where it was the last one, the handle ends now and its
    // destructor gives the buffer back, since no source holds it any more.
    zend_list_delete(held.res);
}

void let_go_all(Source *source)
{
    Held *held = source->held;
    uint32_t count = source->held_count;
    source->held = nullptr;
    source->held_count = source->held_room = 0;
    for (uint32_t i = 0; i < count; i++) {
        let_go(held[i]);
    }
    if (held) {
        efree(held);
    }
}

}  // namespace sondrix
