// The sample formats that buffers take, and the smaller set that capture takes: what one
// frame of each is, so that data is refused before the library drops part of it silently.
#ifndef SONDRIX_FORMATS_H
#define SONDRIX_FORMATS_H

#include "src/core/common.h"
#include <AL/alext.h>
#include <cstdint>

namespace sondrix {

struct SampleFormat {
    ALenum code;
    uint8_t channels;
    uint8_t sample_bytes;  // 0: compressed in blocks (MS ADPCM)
    bool captures = false;  // a layout and type the library records in
};

namespace format_tables {

inline constexpr SampleFormat formats[] = {
    {AL_FORMAT_MONO8, 1, 1, true}, {AL_FORMAT_MONO16, 1, 2, true},
    {AL_FORMAT_STEREO8, 2, 1, true}, {AL_FORMAT_STEREO16, 2, 2, true},
    {AL_FORMAT_MONO_FLOAT32, 1, 4, true}, {AL_FORMAT_STEREO_FLOAT32, 2, 4, true},  // AL_EXT_float32
    {AL_FORMAT_MONO_DOUBLE_EXT, 1, 8}, {AL_FORMAT_STEREO_DOUBLE_EXT, 2, 8},        // AL_EXT_double
    // AL_EXT_MCFORMATS
    {AL_FORMAT_QUAD8, 4, 1}, {AL_FORMAT_QUAD16, 4, 2, true}, {AL_FORMAT_QUAD32, 4, 4, true},
    {AL_FORMAT_REAR8, 2, 1}, {AL_FORMAT_REAR16, 2, 2}, {AL_FORMAT_REAR32, 2, 4},
    {AL_FORMAT_51CHN8, 6, 1}, {AL_FORMAT_51CHN16, 6, 2, true}, {AL_FORMAT_51CHN32, 6, 4, true},
    {AL_FORMAT_61CHN8, 7, 1}, {AL_FORMAT_61CHN16, 7, 2, true}, {AL_FORMAT_61CHN32, 7, 4, true},
    {AL_FORMAT_71CHN8, 8, 1}, {AL_FORMAT_71CHN16, 8, 2, true}, {AL_FORMAT_71CHN32, 8, 4, true},
    // AL_EXT_BFORMAT: first-order ambisonics, 3 channels flat or 4 with height
    {AL_FORMAT_BFORMAT2D_8, 3, 1}, {AL_FORMAT_BFORMAT2D_16, 3, 2}, {AL_FORMAT_BFORMAT2D_FLOAT32, 3, 4},
    {AL_FORMAT_BFORMAT3D_8, 4, 1}, {AL_FORMAT_BFORMAT3D_16, 4, 2}, {AL_FORMAT_BFORMAT3D_FLOAT32, 4, 4},
    // AL_EXT_MULAW, its multichannel and B-Format forms, and AL_EXT_ALAW: a byte a sample
    {AL_FORMAT_MONO_MULAW, 1, 1}, {AL_FORMAT_STEREO_MULAW, 2, 1}, {AL_FORMAT_QUAD_MULAW, 4, 1},
    {AL_FORMAT_REAR_MULAW, 2, 1}, {AL_FORMAT_51CHN_MULAW, 6, 1}, {AL_FORMAT_61CHN_MULAW, 7, 1},
    {AL_FORMAT_71CHN_MULAW, 8, 1}, {AL_FORMAT_BFORMAT2D_MULAW, 3, 1}, {AL_FORMAT_BFORMAT3D_MULAW, 4, 1},
    {AL_FORMAT_MONO_ALAW_EXT, 1, 1}, {AL_FORMAT_STEREO_ALAW_EXT, 2, 1},
    {AL_FORMAT_MONO_MSADPCM_SOFT, 1, 0}, {AL_FORMAT_STEREO_MSADPCM_SOFT, 2, 0},  // AL_SOFT_MSADPCM
};

}  // namespace format_tables

inline const SampleFormat *find_format(zend_long code)
{
    for (const SampleFormat &f : format_tables::formats) {
        if (f.code == code) {
            return &f;
        }
    }
    return nullptr;
}

// The bytes of one unit the library takes whole: align frames of PCM (an alignment of 0
// is one frame), or one block of MS ADPCM (0 is the library's 64 frames a block).
// 64-bit: an alignment near the int range times a frame passes 32 bits.
inline uint64_t block_bytes(const SampleFormat &f, ALint align)
{
    uint64_t frames = align > 0 ? static_cast<uint64_t>(align) : (f.sample_bytes ? 1 : 64);
    if (f.sample_bytes) {
        return f.channels * f.sample_bytes * frames;
    }
    return (7 + (frames < 2 ? 0 : (frames - 2) / 2)) * f.channels;  // a 7-byte header, then two frames a byte
}

// The bytes of one recorded frame, 0 for a format the library does not record in.
inline uint32_t capture_frame_bytes(zend_long code)
{
    const SampleFormat *f = find_format(code);
    return f && f->captures ? f->channels * f->sample_bytes : 0;
}

}  // namespace sondrix

#endif
