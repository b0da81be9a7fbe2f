// Who owns what. The library names sources per context and buffers per device, and
// the same small numbers recur in each, so a name alone does not say which object it
// is. Every handle's record therefore points at its owner's record, and a call runs in
// its owner's context whichever one the script has made current.
//
// Records of devices and contexts are counted: they outlive their handles while a
// context, buffer or source still points at them, so that a dead owner is seen as
// dead and a reused library address is never mistaken for the old object.
#ifndef SONDRIX_OWNERS_H
#define SONDRIX_OWNERS_H

#include "src/module/common.h"
#include <cstdint>

namespace sondrix {

struct Context;

struct Device {
    ALCdevice *al;      // null once closed
    Context *contexts;  // its live contexts, newest first
    uint32_t refs;      // its handle, and each context and buffer made on it
    bool loopback;
    bool had_context;   // the library crashes rendering a device that never had one
    ALCint frequency, channels, type;  // a loopback device's render format
    uint32_t frame_bytes;              // bytes of one rendered frame
};

struct Context {
    ALCcontext *al;  // null once destroyed, or gone with its device
    Device *device;
    Context *next;   // in device->contexts
    uint32_t refs;   // its handle, and each source made in it
};

// A device record for a device the library has just opened, held by its handle.
Device *new_device(ALCdevice *al);

// Owners of the handles made while no context was current: never alive, never current.
extern Device no_device;
extern Context no_context;

// The context that the script made current, and its device; null for none. Kept here
// rather than asked of the library so that the common case costs one comparison.
// Process-wide, as the library's own current context is.
extern Context *current;
extern Device *current_device;

inline void set_current(Context *context)
{
    current = context;
    current_device = context ? context->device : nullptr;
}

// The no_* owners are shared by every request and thread, so they are never counted.
inline void retain(Device *device)
{
    if (device != &no_device) {
        device->refs++;
    }
}

inline void retain(Context *context)
{
    if (context != &no_context) {
        context->refs++;
    }
}

void drop(Device *device);
void drop(Context *context);

inline bool is_current(const Context *owner) { return owner == current; }
inline bool is_current(const Device *owner) { return owner == current_device; }

// The live context that a call on an object of this owner can run in; null when the
// object went with its context or device, or (for a device) no context of it is left.
inline Context *reachable(Context *owner) { return owner->al ? owner : nullptr; }
inline Context *reachable(Device *owner) { return owner->al ? owner->contexts : nullptr; }

// Runs one library call on an object of owner: directly when the owner is current,
// else with the owner's context made current for the call and the script's own
// restored after it. False, and no call, when the object is gone.
template <class Owner, class Call>
inline bool within(Owner *owner, Call &&call)
{
    if (EXPECTED(is_current(owner))) {
        call();
        return true;
    }
    Context *context = reachable(owner);
    if (!context) {
        return false;
    }
    alcMakeContextCurrent(context->al);
    call();
    alcMakeContextCurrent(current ? current->al : nullptr);
    return true;
}

}  // namespace sondrix

#endif
