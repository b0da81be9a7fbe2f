// Samples converted where libsndfile would not scale them: float files read as 16-bit,
// and 16-bit frames given to an encoder that takes floats.
#ifndef SONDRIX_FILE_PCM_H
#define SONDRIX_FILE_PCM_H

#include <sndfile.h>

namespace sondrix {

// Frames of a float file as 16-bit, ±1.0 to ±32767 and clipped beyond (libsndfile would
// give ±1, or scale by the file's peak).
sf_count_t read_scaled(SNDFILE *file, int channels, short *to, sf_count_t frames);

// 16-bit frames written as floats, divided by 32768: the count written.
sf_count_t write_as_floats(SNDFILE *file, int channels, const short *from, sf_count_t frames);

}  // namespace sondrix

#endif
