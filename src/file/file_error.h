// Why a file function failed, as the script can ask it afterwards (sondrix_file_error()):
// the warning it gave, whose fixed text carries the cause after a colon where the system
// or libsndfile gives one, and the system's error number. A worker tells a full disk
// (worth retrying) from a damaged input (not) by it.
#ifndef SONDRIX_FILE_ERROR_H
#define SONDRIX_FILE_ERROR_H

#include "src/core/owners.h"

namespace sondrix {

// What a failure has to say for itself: the system's error number, or libsndfile's text.
struct Cause {
    int err = 0;
    const char *text = nullptr;
};

// For the span of a file function: what it last warned, kept; nothing for a success.
struct FileCall {
    FileCall();
    ~FileCall();
};

// "Unable to write file: No space left on device." for "Unable to write file." and ENOSPC;
// the fixed text alone where the cause says nothing.
[[gnu::cold]] void warn_because(const char *message, Cause cause);

// A refused write's error number, the first of the call: kept apart from the record the
// write belongs to, which the stream's code may have ended by the time of the warning.
inline void note_write_error(int err)
{
    if (!SONDRIX_G(write_errno)) {
        SONDRIX_G(write_errno) = err;
    }
}
// The same, kept with the file too: its close then says why as its write did.
inline void note_write_error(int err, int &kept)
{
    kept = kept ? kept : err;
    note_write_error(kept);
}
inline Cause write_cause() { return {SONDRIX_G(write_errno)}; }

// The module's warn() keeps each warning of a file function.
void keep_file_warning(const char *message, int err);

}  // namespace sondrix

#endif
