// A sound file's bytes as libsndfile reaches them: a path opened as fopen() opens it
// (open_basedir, the stream wrappers), then as a plain file's descriptor or through the
// stream layer, or a stream the script passed in, which stays the script's to close.
#ifndef SONDRIX_FILE_STREAM_H
#define SONDRIX_FILE_STREAM_H

#include "src/core/common.h"
#include "main/php_streams.h"
#include <sndfile.h>

namespace sondrix {

struct FileStream {
    zend_resource *res;     // one reference of ours; the stream itself may be gone
    zend_resource *target;  // where a file that needs to seek goes once whole, or null
    zend_off_t base;        // where the file starts in res
    int fd = -1;            // a plain file opened here, which libsndfile reaches itself
    bool own, target_own;   // opened here, so closed here
    bool failed;            // a write was refused: the file ends before what was asked
    int err;                // the system's error number of the first refusal, 0 for none given

    // The stream while it is open: the script may close a stream it passed in.
    php_stream *stream() const;

    // A plain file that is a directory: it opens for reading and reads nothing.
    bool directory() const;

    // Whether reading or writing may run the script's code: a stream's wrapper or its
    // notifier may end any handle or throw. libsndfile writes a descriptor itself.
    bool runs_code() const { return fd < 0; }
};

// The file opened by libsndfile, on the descriptor or through the stream; null if refused.
SNDFILE *open_sound(FileStream &file, int mode, SF_INFO *info);

// How a file is opened. A stream that cannot seek is read into a temporary stream first,
// or written into one and copied out whole at the end: libsndfile seeks back in every
// container it writes (a header that tells the length, Ogg's last page, MP3's tag).
enum class Opening : uint8_t { read, write };

// At startup, once the engine's stream types are registered.
void look_up_stream_types();

// The script's string|resource argument, opened: Outcome::warned after "Unable to open
// file.", threw for a value of a wrong type.
Outcome open_stream(zval *file, uint32_t arg, Opening opening, FileStream &out);

// Whether libsndfile may rewrite the header as it goes (it reaches the file itself).
inline bool writes_in_place(const FileStream &file) { return !file.target; }

// Copies a spilled file to its target, flushes, and lets go; false if a write failed.
bool finish_stream(FileStream &file);

// Lets go without copying; a path opened here for writing is removed (a refused open
// leaves no file).
void drop_stream(FileStream &file, zend_string *created);

}  // namespace sondrix

#endif
