// The request's unfinished work, one list per request (per thread under a thread-safe
// engine), in the module globals.
#include "src/core/request_end.h"
#include "src/core/owners.h"

using namespace sondrix;

void sondrix::finish_at_request_end(Unfinished *work)
{
    work->previous = nullptr;
    work->next = SONDRIX_G(unfinished);
    if (work->next) {
        work->next->previous = work;
    }
    SONDRIX_G(unfinished) = work;
}

void sondrix::finished(Unfinished *work)
{
    if (work->previous) {
        work->previous->next = work->next;
    } else if (SONDRIX_G(unfinished) == work) {
        SONDRIX_G(unfinished) = work->next;
    } else {
        return;  // not linked
    }
    if (work->next) {
        work->next->previous = work->previous;
    }
    work->next = work->previous = nullptr;
}

void sondrix::finish_request()
{
    while (Unfinished *work = SONDRIX_G(unfinished)) {
        finished(work);
        work->finish(work);
    }
}
