// Devices and their contexts: the records the device room keeps beyond what owners are
// (src/core/owners.h), their handles, and how they are made.
#ifndef SONDRIX_DEVICE_H
#define SONDRIX_DEVICE_H

#include "src/core/extensions.h"
#include "src/core/handle.h"
#include "src/core/message_queue.h"
#include "src/core/owners.h"

extern SONDRIX_LOCAL int le_device, le_context;

namespace sondrix {

inline constexpr char device_type_name[] = "Sondrix(Device)";
inline constexpr char context_type_name[] = "Sondrix(Context)";

struct Device : DeviceOwner {
    bool loopback;
    bool had_context;                  // the library crashes rendering a device that never had one
    // A loopback device's render format, as the library's attribute list: ALC_FREQUENCY
    // and the rate, ALC_FORMAT_CHANNELS_SOFT and the layout, ALC_FORMAT_TYPE_SOFT and the
    // sample type, then 0.
    ALCint format_list[7];
    uint32_t frame_bytes;  // bytes of one rendered frame
    uint32_t silence;      // a silent sample of the type, as four little-endian bytes repeated
    ALCint sends;  // ALC_MAX_AUXILIARY_SENDS, a count the library keeps unsigned: changes only with a new context or a reset
    Known hrtf, clock;  // whether it has ALC_SOFT_HRTF, ALC_SOFT_device_clock

    ALCint frequency() const { return format_list[1]; }
    ALCint channels() const { return format_list[3]; }
    ALCint type() const { return format_list[5]; }
};

struct Source;

struct Context : ContextOwner {
    // Effect slots are never deleted while their context lives (the library would leave a
    // hole that its next device update reads): their names wait here for the next slot.
    ALuint *spare_slots;
    uint32_t spare_count, spare_room;
    Source *senders;  // its sources that have sends, for a device whose sends shrink
    MessageQueue *events;  // what the library reported, from the first sondrix_events()
};

using DeviceHandle = Handle<Device, le_device, device_type_name>;
using ContextHandle = Handle<Context, le_context, context_type_name>;

// The library's device behind an argument that is an output device, an input device
// (capture) or null: al is null for null, device null for an input. threw once the
// engine has thrown for a handle of another kind or one already ended.
struct AlcDevice {
    ALCdevice *al = nullptr;
    Device *device = nullptr;
};
Outcome alc_device_of(zval *handle, AlcDevice &out);
// An output device's handle or null, the common cases, inline (out starts empty).
inline Outcome alc_device(zval *handle, AlcDevice &out)
{
    if (!handle) {
        return Outcome::ok;
    }
    if (EXPECTED(DeviceHandle::is(Z_RES_P(handle)))) {
        out.device = static_cast<Device *>(Z_RES_P(handle)->ptr);
        out.al = out.device->al;
        return Outcome::ok;
    }
    return alc_device_of(handle, out);
}

// A record for a device the library has just opened, held by its handle.
Device *new_device(ALCdevice *al);

// A live context's record as the device room keeps it.
inline Context *context_record(ContextOwner *owner) { return static_cast<Context *>(owner); }

// What goes with a context in the library, once the library's is destroyed (and its
// event thread with it): its record's spare names, its events.
void forget_context(Context *context);

// After the library changed the device's state (a context made, a reset, a reopen): its
// send count asked anew, here where it can change rather than on every send (the library
// walks its list of devices to answer), and the rooms above told.
void device_refreshed(Device *device);

zend_result register_device_type(int module_number);
zend_result register_context_type(int module_number);

}  // namespace sondrix

#endif
