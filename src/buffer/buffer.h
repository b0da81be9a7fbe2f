// Buffers: samples that sources play, objects of the device whose context was current
// when they were made. A source that plays one holds it (src/core/holds.h).
#ifndef SONDRIX_BUFFER_H
#define SONDRIX_BUFFER_H

#include "src/core/handle.h"
#include "src/core/holds.h"
#include "src/core/owners.h"

extern SONDRIX_LOCAL int le_buffer;

namespace sondrix {

inline constexpr char buffer_type_name[] = "Sondrix(Buffer)";

// Name 0 and no_device when no context was current: the library made nothing.
struct Buffer : Holdable {
    ALuint name;
    DeviceOwner *owner;
    ALint unpack_align;  // frames of each block the library takes whole; 0 for its default
};

using BufferHandle = Handle<Buffer, le_buffer, buffer_type_name>;

// Who owns a new buffer: the current device, if the library gave it a name.
void adopt(Buffer *buffer);

zend_result register_buffer_type(int module_number);

}  // namespace sondrix

#endif
