// The sample formats that buffers take, and capture later: the bytes of one frame of
// each, 0 for a code that is none of them.
#ifndef SONDRIX_FORMATS_H
#define SONDRIX_FORMATS_H

#include "src/core/common.h"
#include <AL/alext.h>
#include <cstdint>

namespace sondrix {

inline uint32_t format_frame_bytes(zend_long format)
{
    struct Format {
        ALenum code;
        uint8_t bytes;
    };
    static constexpr Format formats[] = {
        {AL_FORMAT_MONO8, 1}, {AL_FORMAT_MONO16, 2}, {AL_FORMAT_STEREO8, 2}, {AL_FORMAT_STEREO16, 4},
        {AL_FORMAT_MONO_FLOAT32, 4}, {AL_FORMAT_STEREO_FLOAT32, 8},   // AL_EXT_float32
        {AL_FORMAT_QUAD16, 8}, {AL_FORMAT_51CHN16, 12}, {AL_FORMAT_61CHN16, 14}, {AL_FORMAT_71CHN16, 16},  // AL_EXT_MCFORMATS
        {AL_FORMAT_QUAD32, 16}, {AL_FORMAT_51CHN32, 24}, {AL_FORMAT_61CHN32, 28}, {AL_FORMAT_71CHN32, 32},
    };
    for (const Format &f : formats) {
        if (f.code == format) {
            return f.bytes;
        }
    }
    return 0;
}

}  // namespace sondrix

#endif
