// Sends, out of line: their room, and what becomes of them when the source ends or the
// device's number of sends changes.
#include "src/source/sends.h"
#include <cstring>

namespace sondrix {

// The room must exceed sends_room, as set_send ensures, or the unsigned subtraction below wraps.
void make_send_room(Source *source, uint32_t room)
{
    // No room yet means not linked yet, so a source joins its context's list once, however often
    // it grows.
    if (!source->sends_room) {
        Context *context = context_record(source->owner);
        source->next_sender = context->senders;
        source->previous_sender = nullptr;
        if (context->senders) {
            context->senders->previous_sender = source;
        }
        context->senders = source;
    }
    source->sends = static_cast<Held *>(safe_erealloc(source->sends, room, sizeof(Held), 0));
    // A null res marks an empty send: growing from 2 to 4 clears entries 2 and 3 only.
    memset(source->sends + source->sends_room, 0, (room - source->sends_room) * sizeof(Held));
    source->sends_room = room;
}

HeldList take_sends(Source *source)
{
    // source_dtor frees the source after this, so it must leave the list here, or
    // drop_sends_beyond would walk a freed record.
    if (source->sends_room) {
        if (source->previous_sender) {
            source->previous_sender->next_sender = source->next_sender;
        } else {
            context_record(source->owner)->senders = source->next_sender;
        }
        if (source->next_sender) {
            source->next_sender->previous_sender = source->previous_sender;
        }
    }
    HeldList list{source->sends, source->sends_room};
    source->sends = nullptr;
    source->sends_room = 0;
    return list;
}

void drop_sends_beyond(Device *device, uint32_t kept)
{
    bool any = false;
    for (ContextOwner *context = device->contexts; context && !any; context = context->next) {
        any = context_record(context)->senders != nullptr;
    }
    if (!any) {
        return;
    }
    for (ContextOwner *context = device->contexts; context; context = context->next) {
        for (Source *source = context_record(context)->senders; source; source = source->next_sender) {
            // With kept 2 and room 4, sends 2 and 3 are emptied; the room stays, so the source
            // remains linked.
            for (uint32_t i = kept; i < source->sends_room; i++) {
                Held gone = source->sends[i];
                // Emptied first, so the entry no longer points at a slot that let_go may free.
                source->sends[i] = Held{};
                if (gone.res) {
                    let_go(gone);
                }
            }
        }
    }
}

}  // namespace sondrix
