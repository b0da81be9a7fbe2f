// The owners' counts, how the library's current context is switched, and objects that
// wait for a context.
#include "src/core/owners.h"

namespace sondrix {

// Both placeholders keep a null al, so reachable() finds no context for them, and retain() and
// drop() skip them by address, so their zero counts never move.
DeviceOwner no_device{};
ContextOwner no_context{nullptr, &no_device, nullptr, 0};
#ifdef ZTS
ALCboolean(ALC_APIENTRY *switch_context)(ALCcontext *) = alcMakeContextCurrent;
#endif

void look_up_switch_context()
{
#ifdef ZTS
    if (alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context")) {
        if (void *set = alcGetProcAddress(nullptr, "alcSetThreadContext")) {
            switch_context = reinterpret_cast<ALCboolean(ALC_APIENTRY *)(ALCcontext *)>(set);
        }
    }
#endif
}

namespace {
// Written only at module start, before any thread runs a request.
DeviceChange device_change_work[4];
uint32_t device_change_count;
}  // namespace

void on_device_change(DeviceChange work)
{
    ZEND_ASSERT(device_change_count < sizeof device_change_work / sizeof *device_change_work);
    device_change_work[device_change_count++] = work;
}

void device_changed(DeviceOwner *device)
{
    for (uint32_t i = 0; i < device_change_count; i++) {
        device_change_work[i](device);
    }
}

void drop(DeviceOwner *device)
{
    if (device != &no_device && --device->refs == 0) {
        // The waiting list is a separate allocation, so it has to go before the record that points
        // to it.
        forget_pending(device);
        efree(device);
    }
}

void drop(ContextOwner *context)
{
    if (context != &no_context && --context->refs == 0) {
        // A context holds one reference on its device, so this may free the device too; it runs
        // first because context->device is unreadable after the efree.
        drop(context->device);
        efree(context);
    }
}

void warn_contextless()
{
    warn("No context on the object's device.");
}

void give_back_elsewhere(DeviceOwner *owner, Deleter remove, ALuint name)
{
    // A false result from within() means a closed device, with nothing left to delete, or an open
    // one without contexts; only the latter goes on to queue the name.
    if (within(owner, [&] { remove(1, &name); }) || !contextless(owner)) {
        return;
    }
    if (owner->pending_count == owner->pending_room) {
        // Room grows 0, 8, 16, 32, so the ninth waiting object causes the second allocation.
        uint32_t room = owner->pending_room ? 2 * owner->pending_room : 8;
        owner->pending = static_cast<Pending *>(safe_erealloc(owner->pending, room, sizeof(Pending), 0));
        owner->pending_room = room;
    }
    owner->pending[owner->pending_count++] = Pending{remove, name};
}

void give_back_pending(DeviceOwner *device, ContextOwner *context)
{
    if (!device->pending_count) {
        return;
    }
    within(context, [device] {
        for (uint32_t i = 0; i < device->pending_count; i++) {
            device->pending[i].remove(1, &device->pending[i].name);
        }
    });
    // Emptying the list keeps a later context from deleting the same names again.
    forget_pending(device);
}

void forget_pending(DeviceOwner *device)
{
    if (device->pending) {
        efree(device->pending);
    }
    device->pending = nullptr;
    device->pending_count = device->pending_room = 0;
}

}  // namespace sondrix
