// Conversions through a small buffer on the stack, a piece of frames at a time.
#include "src/file/pcm.h"
#include <algorithm>
#include <cmath>

using namespace sondrix;

namespace {

// Converts between 16-bit and float in pieces of at most 4096 samples, so that a call of any
// length needs only a fixed buffer. Both loops go on until the count is reached or libsndfile
// gives less than a full piece.
constexpr sf_count_t piece_samples = 4096;

inline short to_short(float value)
{
    float scaled = value * 32767.0f;
    // Clipped before the cast, which could not hold such values: 1.5 gives 32767 and -1.5 gives
    // -32768.
    if (scaled >= 32767.0f) {
        return 32767;
    }
    if (scaled <= -32768.0f) {
        return -32768;
    }
    return static_cast<short>(lrintf(scaled));
}

}  // namespace

sf_count_t sondrix::read_scaled(SNDFILE *file, int channels, short *to, sf_count_t frames)
{
    float piece[piece_samples];
    // Whole frames only: 6 channels make 682 frames, or 4092 samples.
    sf_count_t per_piece = std::max<sf_count_t>(piece_samples / channels, 1), done = 0;
    while (done < frames) {
        sf_count_t got = sf_readf_float(file, piece, std::min(per_piece, frames - done));
        for (sf_count_t i = 0; i < got * channels; i++) {
            to[done * channels + i] = to_short(piece[i]);
        }
        done += got;
        // A smaller last piece stops here too, with all frames done.
        if (got < per_piece) {
            break;
        }
    }
    return done;
}

sf_count_t sondrix::write_as_floats(SNDFILE *file, int channels, const short *from, sf_count_t frames)
{
    float piece[piece_samples];
    sf_count_t per_piece = std::max<sf_count_t>(piece_samples / channels, 1), done = 0;
    while (done < frames) {
        sf_count_t count = std::min(per_piece, frames - done);
        for (sf_count_t i = 0; i < count * channels; i++) {
            // -32768 becomes exactly -1.0, and 32767 stays just below 1.0.
            piece[i] = from[done * channels + i] * (1.0f / 32768.0f);
        }
        sf_count_t put = sf_writef_float(file, piece, count);
        done += put;
        if (put < count) {
            break;
        }
    }
    return done;
}
