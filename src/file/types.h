// The file types an encoder writes: what libsndfile calls each, and what each takes. The
// rates are the ones libsndfile 1.2's encoders take whole: beyond them some open and then
// fail on the first write.
#ifndef SONDRIX_FILE_TYPES_H
#define SONDRIX_FILE_TYPES_H

#include "src/core/common.h"
#include <sndfile.h>
#include <cstring>
#include <initializer_list>

namespace sondrix {

enum class Rates : uint8_t { any, flac, vorbis, opus, mp3 };

struct FileType {
    const char *name;
    int major;     // SF_FORMAT_*; WAV is written as RF64 that stays WAV below 4 GiB
    int codec;     // a lossy type's one subtype, else 0: the width decides
    bool floats;   // has a 32-bit float width
    bool seeks;    // the header tells the length, rewritten as the file grows where it can be
    Rates rates;
    int max_channels;
    // The longest comment a file of the type can hold and still be read (0: no bound
    // found), and whether it must be UTF-8 (libFLAC crashes on one that is not).
    uint32_t longest_comment;
    bool utf8_comment;
};

inline constexpr FileType file_types[] = {
    {"wav", SF_FORMAT_RF64, 0, true, true, Rates::any, 8, 0, false},
    {"flac", SF_FORMAT_FLAC, 0, false, true, Rates::flac, 8, 0, true},
    {"aiff", SF_FORMAT_AIFF, 0, true, true, Rates::any, 8, 8189, false},  // libsndfile's header room
    {"caf", SF_FORMAT_CAF, 0, true, true, Rates::any, 8, 0, false},
    {"ogg", SF_FORMAT_OGG, SF_FORMAT_VORBIS, false, false, Rates::vorbis, 8, 0, false},
    {"opus", SF_FORMAT_OGG, SF_FORMAT_OPUS, false, false, Rates::opus, 8, 51200, false},  // its header page
    {"mp3", SF_FORMAT_MPEG, SF_FORMAT_MPEG_LAYER_III, false, false, Rates::mp3, 2, 0, false},
};

inline const FileType *find_file_type(const zend_string *name)
{
    for (const FileType &type : file_types) {
        if (ZSTR_LEN(name) == strlen(type.name) && memcmp(ZSTR_VAL(name), type.name, ZSTR_LEN(name)) == 0) {
            return &type;
        }
    }
    return nullptr;
}

inline bool takes_rate(const FileType &type, zend_long rate)
{
    auto listed = [rate](std::initializer_list<zend_long> rates) {
        for (zend_long r : rates) {
            if (r == rate) {
                return true;
            }
        }
        return false;
    };
    switch (type.rates) {
    case Rates::flac:  // frame headers carry any rate to 65535 Hz, and tens of Hz beyond
        return rate >= 1 && (rate <= 65535 || (rate <= 655350 && rate % 10 == 0));
    case Rates::vorbis:
        return rate >= 1 && rate <= 200000;
    case Rates::opus:
        return listed({8000, 12000, 16000, 24000, 48000});
    case Rates::mp3:
        return listed({8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000});
    default:
        return rate >= 1 && rate <= INT_MAX;
    }
}

}  // namespace sondrix

#endif
