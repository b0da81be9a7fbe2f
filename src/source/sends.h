// A source's sends to effect slots and its direct filter: the values are handles of the
// effect room, checked against the source's owner. The library keeps one slot per send,
// up to the device's ALC_MAX_AUXILIARY_SENDS; the source holds each slot it sends to, so
// a slot lives while a send uses it. The setters are inline in the setter of a source's
// properties, whose frame they share.
#ifndef SONDRIX_SENDS_H
#define SONDRIX_SENDS_H

#include "src/source/source.h"
#include "src/effect/effect.h"
#include "src/effect/slot.h"
#include "src/core/convert.h"
#include <AL/efx.h>

namespace sondrix {

namespace send_parts {

// A filter or null, as the name the library takes: 0 for null.
[[gnu::always_inline]] inline Outcome filter_name(const Filter *filter, const Source *source, ALint &name)
{
    // Another device's filter matters only where the call can reach the library.
    if (filter && filter->owner != source->owner->device && reachable(source->owner)) {
        warn("Filter belongs to another device.");
        return Outcome::warned;
    }
    name = filter ? static_cast<ALint>(filter->name) : 0;
    return Outcome::ok;
}

// The same of a value that should be a filter handle or null.
[[gnu::always_inline]] inline Outcome filter_value(zval *value, const char *part, const Source *source, ALint &name)
{
    Filter *filter;
    Outcome outcome = handle_or_null<FilterHandle>(value, part, filter);
    return outcome == Outcome::ok ? filter_name(filter, source, name) : outcome;
}

// A value that is there and no reference.
inline bool plain(const zval *part) { return static_cast<uint8_t>(Z_TYPE_P(part) - 1) < IS_REFERENCE - 1; }

// What the parts of a send value are, read in order: the send number converts first, and
// may run the script's error handler, after which the source is fetched again.
struct SendParts {
    zend_resource *slot_res;  // the handle a send holds, null for none
    Slot *slot;
    ALint send;
    ALint filter;
};

[[gnu::always_inline]] inline Outcome read_send(Source *&source, zval *handle, zval *value, SendParts &out)
{
    if (Z_TYPE_P(value) != IS_ARRAY) {
        warn("Non array setting passed for array property.");
        return Outcome::warned;
    }
    zval *parts[3];
    HashTable *ht = Z_ARRVAL_P(value);
    const bool listed = HT_IS_PACKED(ht) && ht->nNumUsed >= 3;
    // The usual send, [slot, int, filter or null] in a list: read in place, as no
    // conversion can run code or fail before the slot is fetched, and fetching it is what
    // the parts read in order would do first.
    if (EXPECTED(listed) && EXPECTED(Z_TYPE(ht->arPacked[0]) == IS_RESOURCE && Z_TYPE(ht->arPacked[1]) == IS_LONG)) {
        zval *p = ht->arPacked;
        if (UNEXPECTED(!(out.slot = SlotHandle::fetch(&p[0])))) {
            return Outcome::threw;
        }
        Filter *filter = nullptr;
        if (Z_TYPE(p[2]) == IS_RESOURCE) {
            if (UNEXPECTED(!(filter = FilterHandle::fetch(&p[2])))) {
                return Outcome::threw;
            }
        } else if (UNEXPECTED(Z_TYPE(p[2]) != IS_NULL)) {
            goto in_order;  // the filter's part converts or warns as it comes
        }
        // A number beyond an int is no send of the device, refused as -1 is.
        auto number = static_cast<zend_ulong>(Z_LVAL(p[1]));
        out.send = number <= INT32_MAX ? static_cast<ALint>(number) : -1;
        out.slot_res = Z_RES(p[0]);
        return filter_name(filter, source, out.filter);
    }
in_order:
    // A list of other plain values: its parts stand in place as they are.
    if (listed && plain(&ht->arPacked[0]) & plain(&ht->arPacked[1]) & plain(&ht->arPacked[2])) {
        parts[0] = &ht->arPacked[0], parts[1] = &ht->arPacked[1], parts[2] = &ht->arPacked[2];
    } else {
        for (zend_ulong i = 0; i < 3; i++) {
            parts[i] = zend_hash_index_find(ht, i);
            if (UNEXPECTED(!parts[i] || Z_ISUNDEF_P(parts[i]))) {
                php_error_docref(nullptr, E_WARNING, "setting[" ZEND_LONG_FMT "] not found.", static_cast<zend_long>(i));
                return Outcome::warned;
            }
            ZVAL_DEREF(parts[i]);
        }
    }
    bool ran;
    out.send = to_int(parts[1], ran);
    if (UNEXPECTED(ran) && !(source = SourceHandle::refetch(handle))) {
        return Outcome::threw;
    }
    Outcome outcome = handle_or_null<SlotHandle>(parts[0], "[0] ", out.slot);
    if (outcome == Outcome::ok) {
        out.slot_res = out.slot ? Z_RES_P(parts[0]) : nullptr;
        outcome = filter_value(parts[2], "[2] ", source, out.filter);
    }
    return outcome;
}

}  // namespace send_parts

// Makes room for every send the device has, and puts the source among its context's
// senders.
void make_send_room(Source *source, uint32_t room);

// AL_DIRECT_FILTER: a filter handle, copied by the library, or null.
// AL_AUXILIARY_SEND_FILTER: [slot or null, send number, filter or null].
[[gnu::always_inline]] inline void set_direct_filter(Source *source, ALenum code, zval *value, zval *return_value)
{
    ALint filter;
    Outcome outcome = send_parts::filter_value(value, "", source, filter);
    if (outcome != Outcome::ok) {
        SONDRIX_RETURN_FAILED(outcome);
    }
    within(source->owner, [&] { alSourcei(source->name, code, filter); });
    RETURN_TRUE;
}

[[gnu::always_inline]] inline void set_send(Source *source, zval *handle, zval *value, zval *return_value)
{
    send_parts::SendParts parts;
    Outcome outcome = send_parts::read_send(source, handle, value, parts);
    if (outcome != Outcome::ok) {
        SONDRIX_RETURN_FAILED(outcome);
    }
    Slot *slot = parts.slot;
    if (slot && slot->owner != source->owner && reachable(source->owner)) {
        warn("Effect slot belongs to another context.");
        RETURN_FALSE;
    }
    if (!within(source->owner, [&] {
            alSource3i(source->name, AL_AUXILIARY_SEND_FILTER, slot ? static_cast<ALint>(slot->name) : 0, parts.send,
                       parts.filter);
        })) {
        RETURN_TRUE;  // gone with its context, or never had one
    }
    ALCint sends = static_cast<Device *>(source->owner->device)->sends;  // reached: a device's record
    // A send the device does not have (a negative one among them, unsigned): the library
    // refused it, and nothing is held.
    if (static_cast<uint32_t>(parts.send) >= static_cast<uint32_t>(sends)) {
        RETURN_TRUE;
    }
    if (static_cast<uint32_t>(parts.send) >= source->sends_room) {
        make_send_room(source, static_cast<uint32_t>(sends));
    }
    Held old = source->sends[parts.send];
    zend_resource *now = parts.slot_res;
    if (old.res == now) {
        RETURN_TRUE;  // the same slot again: its hold stays as it is
    }
    source->sends[parts.send] = now ? take_hold(now) : Held{};
    if (old.res) {
        let_go(old);
    }
    RETURN_TRUE;
}

// The slots it sends to, taken off it, leaving it no sends.
HeldList take_sends(Source *source);

}  // namespace sondrix

#endif
