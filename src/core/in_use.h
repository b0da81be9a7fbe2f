// Records that a library call may still be using when script code ends their handle: a
// stream wrapper's code runs inside libsndfile, and may close the very decoder or encoder
// it is reading or writing for. The end then waits for the call, which carries it out.
#ifndef SONDRIX_IN_USE_H
#define SONDRIX_IN_USE_H

#include "src/core/common.h"

namespace sondrix {

struct InUse {
    bool busy;   // inside such a call
    bool ended;  // the handle ended meanwhile
};

// The handle's end (its destructor): now, or once the call under way is done.
template <class Record, void (*End)(Record *)>
inline void end_or_defer(Record *record)
{
    if (record->in_use.busy) {
        record->in_use.ended = true;
    } else {
        End(record);
    }
}

// Runs a call that may run script code, then ends the record if that code ended its
// handle. The call's result is all the caller may use afterwards.
template <class Record, void (*End)(Record *), class Call>
inline auto while_in_use(Record *record, Call &&call)
{
    record->in_use.busy = true;
    auto result = call();
    record->in_use.busy = false;
    if (record->in_use.ended) {
        End(record);
    }
    return result;
}

}  // namespace sondrix

#endif
