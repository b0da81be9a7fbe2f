// Sources: made, played, paused, stopped, rewound, released; what a source holds is let
// go once the library's source is deleted.
#include "src/source/source.h"
#include "src/source/sends.h"
#include <cstring>

int le_source;

using namespace sondrix;

namespace {

// The source goes first, so that the library no longer counts its buffers as in use.
void source_dtor(zend_resource *res)
{
    if (auto *source = static_cast<Source *>(res->ptr)) {
        within(source->owner, [source] { alDeleteSources(1, &source->name); });
        if (source->held) {
            let_go(take_buffers(source));
        }
        if (source->sends) {
            let_go(take_sends(source));
        }
        drop(source->owner);
        efree(source);
    }
}

}  // namespace

namespace sondrix {

void adopt(Source *source)
{
    source->owner = source->name && current_context() ? current_context() : &no_context;
    source->held = source->sends = nullptr;
    source->held_first = source->held_count = source->held_room = source->sends_room = 0;
    retain(source->owner);  // the sender links are set once it has sends
}

zend_result register_source_type(int module_number)
{
    on_device_change([](DeviceOwner *owner) {
        auto *device = static_cast<Device *>(owner);  // only devices change
        if (device->contexts) {
            drop_sends_beyond(device, static_cast<uint32_t>(device->sends));
        }
    });
    return SourceHandle::register_type(source_dtor, module_number);
}

namespace {

// The holds back at the start of their array: a move of each, once every room's worth of
// unqueues at most, so that queueing stays O(1) however long the queue.
void compact_holds(Source *source)
{
    if (source->held_first) {
        memmove(source->held, source->held + source->held_first, source->held_count * sizeof(Held));
        source->held_first = 0;
    }
}

}  // namespace

void make_hold_room(Source *source)
{
    if (source->held_first && source->held_count <= source->held_room / 2) {
        compact_holds(source);
        return;
    }
    // The room grows only once the array has: a bail-out of the allocation leaves both as they were.
    uint32_t room = source->held_room ? 2 * source->held_room : 4;
    source->held = static_cast<Held *>(safe_erealloc(source->held, room, sizeof(Held), 0));
    source->held_room = room;
    compact_holds(source);
}

HeldList take_buffers(Source *source)
{
    compact_holds(source);
    HeldList list{source->held, source->held_count};
    source->held = nullptr;
    source->held_count = source->held_room = 0;
    return list;
}

}  // namespace sondrix

ZEND_FUNCTION(sondrix_source_create)
{
    create_named<SourceHandle, alGenSources>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_play)
{
    act_on_handle<SourceHandle, on_source<alSourcePlay>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_pause)
{
    act_on_handle<SourceHandle, on_source<alSourcePause>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_stop)
{
    act_on_handle<SourceHandle, on_source<alSourceStop>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_rewind)
{
    act_on_handle<SourceHandle, on_source<alSourceRewind>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_destroy)
{
    act_on_handle<SourceHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
