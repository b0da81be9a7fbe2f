// The attribute list of a new context or of a device reset: the script's code => value
// pairs, zero-terminated, and a loopback device's render format, which the module
// passes itself.
#ifndef SONDRIX_ATTRIBUTES_H
#define SONDRIX_ATTRIBUTES_H

#include "src/device/device.h"

namespace sondrix {

struct Attributes {
    ALCint *list;      // null for none at all: the library's defaults
    ALCint room[32];   // most lists fit here; longer ones take request memory
};

// Warns "Invalid attribute." for a key that is not an int of the library's range, 0
// (which would end the library's list there), or a render format key given for a
// loopback device. Values take the setters' int conversion, which may run the script's
// error handler. Nothing to free unless ok.
Outcome read_attributes(HashTable *array, const Device *device, Attributes &out);
void free_attributes(Attributes &attributes);

// The same for the device that handle holds, fetched again into device once the values
// are read: threw with the engine's TypeError when the error handler ended the handle.
Outcome read_attributes_for(zval *handle, Device *&device, HashTable *array, Attributes &out);

}  // namespace sondrix

#endif
