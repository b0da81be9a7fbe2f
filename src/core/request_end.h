// Work that must be done before a request ends whether or not the script did it: a file
// being written is finished while streams and output still work (request shutdown),
// also after exit(), a fatal error or an exhausted memory_limit.
#ifndef SONDRIX_REQUEST_END_H
#define SONDRIX_REQUEST_END_H

#include "src/core/common.h"

namespace sondrix {

// Kept inside the record it finishes; finish unlinks it (finished()) and may free it.
struct Unfinished {
    Unfinished *next, *previous;
    void (*finish)(Unfinished *);
};

void finish_at_request_end(Unfinished *work);
void finished(Unfinished *work);

// At request shutdown: the newest first, as the script would have ended them.
void finish_request();

}  // namespace sondrix

#endif
