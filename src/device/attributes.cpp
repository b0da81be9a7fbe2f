// Reading a script's attribute list into the library's zero-terminated one.
#include "src/device/attributes.h"
#include "src/core/convert.h"
#include <AL/alext.h>
#include <cstdint>
#include <cstring>

namespace sondrix {

namespace {

constexpr uint32_t format_entries = 3;  // frequency, channels, sample type

// Accepts integer keys that fit an ALCint. Zero is refused because it would end the library's list
// early, and a loopback device's three format keys because read_attributes() appends them from the
// device itself.
bool valid_key(zend_ulong key, zend_string *name, bool loopback)
{
    zend_long code = static_cast<zend_long>(key);
    if (name || code == 0 || code < INT32_MIN || code > INT32_MAX) {
        return false;
    }
    return !loopback || (code != ALC_FREQUENCY && code != ALC_FORMAT_CHANNELS_SOFT && code != ALC_FORMAT_TYPE_SOFT);
}

}  // namespace

Outcome read_attributes(HashTable *array, const Device *device, AttributeRoom &room, Attributes &out)
{
    out.list = out.taken = nullptr;
    // Read before any conversion: the script's error handler may close the device.
    const bool loopback = device->loopback;
    ALCint format[2 * format_entries];
    memcpy(format, device->format_list, sizeof format);
    uint32_t n = array ? zend_hash_num_elements(array) : 0;
    // The list stays null here, which stands for no attributes.
    if (n == 0 && !loopback) {
        return Outcome::ok;
    }
    zend_ulong key;
    zend_string *name;
    zval *value;
    // All keys are checked before anything is allocated or converted, so a bad key needs no
    // cleanup.
    if (n) {
        ZEND_HASH_FOREACH_KEY(array, key, name) {
            if (!valid_key(key, name, loopback)) {
                warn("Invalid attribute.");
                return Outcome::warned;
            }
        } ZEND_HASH_FOREACH_END();
    }
    // The format's three entries are counted for every device: five attributes give 8 entries, or
    // 17 ints with the terminator.
    size_t entries = n + format_entries;
    // When the caller's room serves, out.list points into it and taken stays null, so room must
    // outlive out.
    ALCint *at = entries * 2 + 1 <= sizeof room.at / sizeof room.at[0]
                     ? room.at
                     : (out.taken = static_cast<ALCint *>(safe_emalloc(entries, 2 * sizeof(ALCint), sizeof(ALCint))));
    out.list = at;
    if (n) {
        ZEND_HASH_FOREACH_KEY_VAL(array, key, name, value) {
            ZVAL_DEREF(value);
            *at++ = static_cast<ALCint>(key);
            *at++ = to_int(value);
            // A conversion can end in an exception, and the half-built list is then released.
            if (UNEXPECTED(EG(exception))) {
                free_attributes(out);
                return Outcome::threw;
            }
        } ZEND_HASH_FOREACH_END();
    }
    if (loopback) {
        for (ALCint v : format) {
            *at++ = v;
        }
    }
    *at = 0;
    return Outcome::ok;
}

Outcome read_attributes_for(zval *handle, Device *&device, HashTable *array, AttributeRoom &room, Attributes &out)
{
    Outcome read = read_attributes(array, device, room, out);
    if (read != Outcome::ok) {
        return read;
    }
    // Converting values may have run script code that closed the device, so the caller's pointer
    // is replaced through the reference. Without an array nothing was converted and the old
    // pointer still holds.
    if (array && UNEXPECTED(!(device = DeviceHandle::refetch(handle)))) {
        free_attributes(out);
        return Outcome::threw;
    }
    return Outcome::ok;
}

}  // namespace sondrix
