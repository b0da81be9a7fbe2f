// Encoders: sound files written through libsndfile from 16-bit or float frames, a
// loopback device's render formats. A file an encoder writes is always whole: it is
// finished when the script closes it, drops it, or the request ends in any way.
#ifndef SONDRIX_ENCODER_H
#define SONDRIX_ENCODER_H

#include "src/core/handle.h"
#include "src/core/in_use.h"
#include "src/core/request_end.h"
#include "src/file/stream.h"
#include "src/file/file_error.h"
#include <cerrno>

extern SONDRIX_LOCAL int le_encoder;

namespace sondrix {

inline constexpr char encoder_type_name[] = "Sondrix(Encoder)";

struct Encoder {
    Unfinished unfinished;  // first: the request's end reaches the record through it
    SNDFILE *file;          // null once finished
    FileStream stream;
    int frequency, channels;
    ALCint sample_type;     // ALC_SHORT_SOFT or ALC_FLOAT_SOFT
    uint32_t frame_bytes;
    bool as_given;   // 16-bit frames given to libsndfile as they are (not MP3's: as floats)
    bool error_kept; // a refused write shows only in sf_error() (MP3)
    // A header written in place is made true again once this many frames (a second's) have
    // gone out since it last was, 0 for none: after every write it cost 15 ms a minute.
    sf_count_t header_every, header_behind;
    InUse in_use;    // while libsndfile writes, a stream wrapper's code may end the handle
};

using EncoderHandle = Handle<Encoder, le_encoder, encoder_type_name>;

// The end of an encoder no write is under way on: its file finished, its record freed.
void end_encoder(Encoder *encoder);
// The header rewritten to tell every frame written so far.
void true_header(Encoder *encoder);
// Frames libsndfile takes other than as they come: floats, and MP3's 16-bit ones.
sf_count_t put_other_frames(Encoder *encoder, const void *pcm, sf_count_t frames);

// Whole frames of the encoder's layout into the file: false once the stream refused
// (the file then holds every frame written before). Inline for a render's every chunk.
inline bool write_frames(Encoder *encoder, const void *pcm, sf_count_t frames)
{
    if (UNEXPECTED(encoder->stream.failed || !encoder->file || encoder->in_use.busy)) {
        return false;
    }
    return while_in_use<Encoder, end_encoder>(encoder, [&] {
        errno = 0;
        sf_count_t put = EXPECTED(encoder->as_given)
                             ? sf_writef_short(encoder->file, static_cast<const short *>(pcm), frames)
                             : put_other_frames(encoder, pcm, frames);
        // A descriptor's refusal reaches only the count (libsndfile writes to it itself).
        if (UNEXPECTED(put != frames)) {
            note_write_error(errno, encoder->stream.err);
            encoder->stream.failed = true;
        } else if (encoder->header_every && (encoder->header_behind += put) >= encoder->header_every) {
            true_header(encoder);
        }
        return !encoder->stream.failed;
    });
}

zend_result register_encoder_type(int module_number);

}  // namespace sondrix

#endif
