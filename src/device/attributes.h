// The attribute list of a new context or of a device reset: the script's code => value
// pairs, zero-terminated, and a loopback device's render format, which the module
// passes itself.
#ifndef SONDRIX_ATTRIBUTES_H
#define SONDRIX_ATTRIBUTES_H

#include "src/device/device.h"

namespace sondrix {

struct Attributes {
    const ALCint *list;  // null for none at all: the library's defaults
    ALCint *taken;       // request memory, for a list longer than the room
};
// Where most lists are written, apart from the result, which then stays in registers.
struct AttributeRoom {
    ALCint at[32];
};

// Warns "Invalid attribute." for a key that is not an int of the library's range, 0
// (which would end the library's list there), or a render format key given for a
// loopback device. Values take the setters' int conversion, which may run the script's
// error handler. Nothing to free unless ok.
Outcome read_attributes(HashTable *array, const Device *device, AttributeRoom &room, Attributes &out);
inline void free_attributes(const Attributes &attributes)
{
    if (UNEXPECTED(attributes.taken)) {
        efree(attributes.taken);
    }
}

// The same for the device that handle holds, fetched again into device once the values
// are read: threw with the engine's TypeError when the error handler ended the handle.
Outcome read_attributes_for(zval *handle, Device *&device, HashTable *array, AttributeRoom &room, Attributes &out);

// The arguments (resource $device, array $attributes = ?) of a function that makes a context
// or resets a device: parsed, the device fetched, the function's own check of it (an
// Outcome), then the attributes read. Nothing to free unless ok.
template <class Check>
inline Outcome device_and_attributes(zend_execute_data *execute_data, Device *&device, AttributeRoom &room, Attributes &out,
                                     Check &&check)
{
    zval *handle;
    HashTable *array = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(array)
    ZEND_PARSE_PARAMETERS_END_EX(return Outcome::threw);

    if (UNEXPECTED(!(device = DeviceHandle::fetch(handle)))) {
        return Outcome::threw;
    }
    Outcome checked = check(device);
    if (checked != Outcome::ok) {
        return checked;
    }
    // None of the script's own, the usual call: only a loopback device's format, ready.
    if (!array || zend_hash_num_elements(array) == 0) {
        out.list = device->loopback ? device->format_list : nullptr;
        out.taken = nullptr;
        return Outcome::ok;
    }
    Device *d = device;
    Attributes read;
    Outcome outcome = read_attributes_for(handle, d, array, room, read);
    device = d, out = read;
    return outcome;
}

}  // namespace sondrix

#endif
