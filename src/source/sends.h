// A source's sends to effect slots and its direct filter: the values are handles of the
// effect room, checked against the source's owner; a send holds its slot.
#ifndef SONDRIX_SENDS_H
#define SONDRIX_SENDS_H

#include "src/source/source.h"

namespace sondrix {

// AL_DIRECT_FILTER: a filter handle, copied by the library, or null.
void set_direct_filter(Source *source, ALenum code, zval *value, zval *return_value);

// AL_AUXILIARY_SEND_FILTER: [slot or null, send number, filter or null].
void set_send(Source *source, zval *handle, zval *value, zval *return_value);

// The slots it sends to, taken off it, leaving it no sends.
HeldList take_sends(Source *source);

}  // namespace sondrix

#endif
