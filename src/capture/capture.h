// Capture devices: input devices as handles of their own.
#ifndef SONDRIX_CAPTURE_H
#define SONDRIX_CAPTURE_H

#include "src/core/handle.h"

extern SONDRIX_LOCAL int le_capture;

namespace sondrix {

inline constexpr char capture_type_name[] = "Sondrix(Capture)";

// An input device, the bytes of one frame of what it records, and the frames of its ring.
struct Capture {
    ALCdevice *al;
    uint32_t frame_bytes;
    ALCint ring_frames;
};

using CaptureHandle = Handle<Capture, le_capture, capture_type_name>;

zend_result register_capture_type(int module_number);

}  // namespace sondrix

#endif
