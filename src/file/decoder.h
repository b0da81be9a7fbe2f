// Decoders: sound files read through libsndfile, as 16-bit or float frames in the
// layout of one of the buffer formats.
#ifndef SONDRIX_DECODER_H
#define SONDRIX_DECODER_H

#include "src/core/handle.h"
#include "src/core/in_use.h"
#include "src/file/stream.h"
#include <algorithm>
#include <cstdio>

extern SONDRIX_LOCAL int le_decoder;

namespace sondrix {

inline constexpr char decoder_type_name[] = "Sondrix(Decoder)";

// What a script may ask of a file it reads: mixed to mono or stereo on the way in, and
// how long it may be (0: no bound of its own; sondrix.max_file_frames applies too).
struct ReadOptions {
    int mix = 0;
    sf_count_t max_frames = 0;
    double max_seconds = 0;
};

// The options array of sondrix_decoder_open() and sondrix_buffer_load(); false for an
// unknown key or a value out of range ("Invalid option.").
bool parse_read_options(HashTable *options, ReadOptions &out);

struct Decoder {
    SNDFILE *file;
    FileStream stream;
    SF_INFO info;
    sf_count_t at;         // the next frame a read gives, kept here rather than asked each read
    ALenum format;         // of what reads give
    uint32_t frame_bytes;  // of what reads give
    bool floats;
    bool scale;  // a float file read as 16-bit: converted here, ±1.0 to ±32767
    bool cut;      // the header tells more samples than the file holds (a file cut short)
    bool damaged;  // libsndfile stopped at an error (a cut or corrupt file), and said so once
    bool exact;    // the length told is exact (PCM in WAV, RF64, AIFF, CAF; FLAC): an end before it is damage
    bool over;     // it went on past its limit, and said so once
    InUse in_use;  // while libsndfile reads, a stream wrapper's code may end the handle
    int mix;       // the channels it is mixed to, or 0 for the file's own
    sf_count_t limit;  // the most frames it may hold, or 0 for no limit
    float weights[2 * 8];  // mixed channel o takes weights[o * channels + c] of channel c
};

using DecoderHandle = Handle<Decoder, le_decoder, decoder_type_name>;

// Opens a file for a decoder: the checks and warnings of sondrix_decoder_open. The record
// is the caller's; close_decoder() lets go of what an ok open took.
Outcome open_decoder(zval *file, uint32_t arg, bool floats, const ReadOptions &options, Decoder &decoder);
void close_decoder(Decoder &decoder);

// Up to frames whole frames into to, in the decoder's format: the count read, 0 at the end.
sf_count_t decode(Decoder &decoder, void *to, sf_count_t frames);

// How many of frames more a read may take: up to the limit, and one beyond it, which
// tells a file that goes on past it. Whether the frames read, got, went past it.
inline sf_count_t within_limit(const Decoder &decoder, sf_count_t frames)
{
    return decoder.limit ? std::min(frames, decoder.limit + 1 - decoder.at) : frames;
}
inline bool past_limit(const Decoder &decoder, sf_count_t at) { return decoder.limit && at > decoder.limit; }

// Whether the file ended early at damage (a cut before the open or while it was read, a
// corrupt frame) rather than at its end.
inline bool hit_damage(const Decoder &decoder)
{
    return decoder.cut || (decoder.exact && decoder.at < decoder.info.frames) || sf_error(decoder.file) != SF_ERR_NO_ERROR;
}

// libsndfile's words on the error that stopped a read, into why ("" where it gives none):
// taken while its handle is there, as the warning comes after.
inline void damage_words(SNDFILE *file, char (&why)[128])
{
    if (file && sf_error(file)) {
        snprintf(why, sizeof why, "%s", sf_strerror(file));
    }
}

zend_result register_decoder_type(int module_number);

}  // namespace sondrix

#endif
