// Who owns what. The library names sources per context and buffers per device, and
// the same small numbers recur in each, so a name alone does not say which object it
// is. Every handle's record therefore points at its owner, and a call runs in its
// owner's context whichever one the script has made current.
//
// Owners are counted: they outlive their handles while a context, buffer or source still
// points at them, so that a dead owner is seen as dead and a reused library address is
// never mistaken for the old object. The device room's records extend these two.
#ifndef SONDRIX_OWNERS_H
#define SONDRIX_OWNERS_H

#include "src/core/common.h"
#include <cstdint>

namespace sondrix {

struct ContextOwner;

// How the library deletes one kind of object of a device (alDeleteBuffers, alDeleteEffects…).
using Deleter = void(AL_APIENTRY *)(ALsizei, const ALuint *);

// An object released while its device had no context: the library can only delete it
// in one, so it waits for the device's next.
struct Pending {
    Deleter remove;
    ALuint name;
};

struct DeviceOwner {
    ALCdevice *al;          // null once closed
    ContextOwner *contexts;  // its live contexts, newest first
    uint32_t refs;           // its handle, and each context and object made on it
    uint32_t pending_count, pending_room;
    Pending *pending;
    Known efx;  // whether it has ALC_EXT_EFX
};

struct ContextOwner {
    ALCcontext *al;  // null once destroyed, or gone with its device
    DeviceOwner *device;
    ContextOwner *next;  // in device->contexts
    uint32_t refs;       // its handle, and each object made in it
};

// Owners of the handles made while no context was current: never alive, never current.
extern SONDRIX_LOCAL DeviceOwner no_device;
extern SONDRIX_LOCAL ContextOwner no_context;

struct Unfinished;

}  // namespace sondrix

// The context that the script made current, and its device; null for none. Kept here
// rather than asked of the library so that the common case costs one comparison. Per
// request: under a thread-safe engine, each thread's requests have their own, and the
// library's current context is made per thread too (switch_context).
//
// The library's current context (active) may be another: a call through a handle of
// another context switches there and stays, so that a script that works on several
// contexts in turn pays one switch per change of context, not two per call. The
// script's own is made the library's again before a call that acts on "the current
// context" (use_script_context).
ZEND_BEGIN_MODULE_GLOBALS(sondrix)
    sondrix::ContextOwner *current;
    sondrix::DeviceOwner *current_device;
    sondrix::ContextOwner *active;  // the library's current context, as last made here
    sondrix::DeviceOwner *active_device;
    sondrix::Unfinished *unfinished;  // src/core/request_end.h
    bool fatal_held;                  // src/core/held_fatal.h
    zend_long max_file_frames;        // sondrix.max_file_frames: 0, or the most frames a file read may hold
    bool file_call;                   // src/file/file_error.h: a file function is under way
    int file_errno;
    int write_errno;                  // the system's error number of the call's first refused write
    char file_error[224];             // what it last warned, "" for nothing
ZEND_END_MODULE_GLOBALS(sondrix)

#pragma GCC visibility push(hidden)
ZEND_EXTERN_MODULE_GLOBALS(sondrix)
#pragma GCC visibility pop
#define SONDRIX_G(v) ZEND_MODULE_GLOBALS_ACCESSOR(sondrix, v)

namespace sondrix {

inline ContextOwner *current_context() { return SONDRIX_G(current); }
inline DeviceOwner *current_device() { return SONDRIX_G(current_device); }

inline void set_current(ContextOwner *context)
{
    SONDRIX_G(current) = context;
    SONDRIX_G(current_device) = context ? context->device : nullptr;
}

// What the module last made the library's current context, as the library has it.
inline void set_active(ContextOwner *context)
{
    SONDRIX_G(active) = context;
    SONDRIX_G(active_device) = context ? context->device : nullptr;
}

// Makes a context the library's current one, or none: for the whole process in a
// single-threaded engine; for the calling thread alone in a thread-safe one, where the
// library has ALC_EXT_thread_local_context (looked up at startup), so that one thread's
// switch never moves another's calls.
#ifdef ZTS
extern SONDRIX_LOCAL ALCboolean(ALC_APIENTRY *switch_context)(ALCcontext *);
#else
inline ALCboolean switch_context(ALCcontext *context) { return alcMakeContextCurrent(context); }
#endif
void look_up_switch_context();

// The no_* owners are shared by every request and thread, so they are never counted.
inline void retain(DeviceOwner *device)
{
    if (device != &no_device) {
        device->refs++;
    }
}

inline void retain(ContextOwner *context)
{
    if (context != &no_context) {
        context->refs++;
    }
}

void drop(DeviceOwner *device);
void drop(ContextOwner *context);

// Work of a room above for when the library changes a device's state under it (a context
// made, a reset, a reopen): registered once at module start, run by the device room
// without naming the room.
using DeviceChange = void (*)(DeviceOwner *);
void on_device_change(DeviceChange work);
void device_changed(DeviceOwner *device);

// Whether a call on an object of this owner runs as it is, in the library's current context.
inline bool is_active(const ContextOwner *owner) { return owner == SONDRIX_G(active); }
inline bool is_active(const DeviceOwner *owner) { return owner == SONDRIX_G(active_device); }

inline void activate(ContextOwner *context)
{
    switch_context(context ? context->al : nullptr);
    set_active(context);
}

// Before a call on "the current context" (the listener, the world, errors, a new object):
// the script's own, if a call through a handle has moved the library elsewhere.
inline void use_script_context()
{
    if (UNEXPECTED(SONDRIX_G(active) != current_context())) {
        activate(current_context());
    }
}

// A context or device that the library forgets as its current one once it ends.
inline void forget_active(const ContextOwner *context)
{
    if (SONDRIX_G(active) == context) {
        set_active(nullptr);
    }
}

// The live context that a call on an object of this owner can run in; null when the
// object went with its context or device, or (for a device) no context of it is left.
inline ContextOwner *reachable(ContextOwner *owner) { return owner->al ? owner : nullptr; }
inline ContextOwner *reachable(DeviceOwner *owner) { return owner->al ? owner->contexts : nullptr; }

// An open device with no context: its objects exist, but no call can reach them.
inline bool contextless(const DeviceOwner *owner) { return owner->al && !owner->contexts; }
inline bool contextless(const ContextOwner *) { return false; }

// Runs one library call on an object of owner: directly when the owner's context is the
// library's current one, else once the owner's context is made so (and it stays so).
// False, and no call, when the object is gone.
template <class Owner, class Call>
inline bool within(Owner *owner, Call &&call)
{
    if (EXPECTED(is_active(owner))) {
        call();
        return true;
    }
    ContextOwner *context = reachable(owner);
    if (!context) {
        return false;
    }
    activate(context);
    call();
    return true;
}

[[gnu::cold]] void warn_contextless();

// The same for a call that the script asked for on one object: an object whose device is
// open but has no context would silently drop the call, so that warns instead. One that
// went with its owner is not asked, and the call reports nothing.
template <class Owner, class Call>
inline Outcome reach(Owner *owner, Call &&call)
{
    if (EXPECTED(is_active(owner))) {
        call();
        return Outcome::ok;
    }
    if (UNEXPECTED(contextless(owner))) {
        warn_contextless();
        return Outcome::warned;
    }
    within(owner, call);
    return Outcome::ok;
}

void give_back_elsewhere(DeviceOwner *owner, Deleter remove, ALuint name);

// Gives an object of a device back to the library: now where a context of its device is
// left, at the device's next context while it has none, and not at all once the device
// has closed (the library freed it then).
[[gnu::always_inline]] inline void give_back(DeviceOwner *owner, Deleter remove, ALuint name)
{
    if (EXPECTED(is_active(owner))) {
        remove(1, &name);
    } else {
        give_back_elsewhere(owner, remove, name);
    }
}

// Gives back what waited for a context, in context, the device's new one.
void give_back_pending(DeviceOwner *device, ContextOwner *context);

// Forgets what waited, for a device the library closes with its objects.
void forget_pending(DeviceOwner *device);

}  // namespace sondrix

#endif
