// Records that a library call may still be using when script code ends their handle: a
// stream wrapper's code runs inside libsndfile, and may close the very decoder or encoder
// it is reading or writing for, even from a call on the same handle nested in the first.
// The end then waits for the outermost call, which carries it out. Such a nested read,
// seek or write is refused: neither libsndfile nor the engine's stream layer may be
// entered again on the file they are working on (the stream's buffer moves under the
// outer read).
#ifndef SONDRIX_IN_USE_H
#define SONDRIX_IN_USE_H

#include "src/core/held_fatal.h"

namespace sondrix {

struct InUse {
    uint32_t busy;  // how many such calls are under way, nested ones counted
    bool ended;     // the handle ended meanwhile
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

// Runs a call that may run script code, then, once no call is under way, ends the record
// if that code ended its handle. The call's result is all the caller may use afterwards.
template <class Record, void (*End)(Record *), class Call>
inline auto while_in_use(Record *record, Call &&call)
{
    record->in_use.busy++;
    auto result = call();
    if (--record->in_use.busy == 0 && record->in_use.ended) {
        End(record);
    }
    raise_held_fatal();
    return result;
}

}  // namespace sondrix

#endif
