// A fatal error in script code that runs inside a library's call (a stream wrapper's
// code inside libsndfile) must not unwind through the library: the handle it is opening
// and whatever it holds mid-call would be lost for the process's life. The callback holds
// the error at its edge, the library's call then fails fast, and the module raises the
// error again once the library has returned and what it made is let go of.
#ifndef SONDRIX_HELD_FATAL_H
#define SONDRIX_HELD_FATAL_H

#include "src/core/owners.h"
#include <utility>

namespace sondrix {

// Whether a fatal error waits to be raised: no more script code runs until it is.
inline bool fatal_held() { return SONDRIX_G(fatal_held); }

// Runs the script's code for a library callback; failed if the code ended in a fatal
// error, which is then held. The engine resumes the frame that called the library.
template <class Code>
inline auto holding_fatal(decltype(std::declval<Code>()()) failed, Code &&code) -> decltype(code())
{
    if (UNEXPECTED(fatal_held())) {
        return failed;
    }
    auto result = failed;
    zend_execute_data *frame = EG(current_execute_data);
    zend_try {
        result = code();
    } zend_catch {
        EG(current_execute_data) = frame;
        SONDRIX_G(fatal_held) = true;
        result = failed;
    } zend_end_try();
    return result;
}

// The held error, if any, goes on to end the request; once the request's resources are
// being let go of it has ended it already, and the rest are let go of all the same.
inline void raise_held_fatal()
{
    if (UNEXPECTED(fatal_held()) && !(EG(flags) & EG_FLAGS_IN_RESOURCE_SHUTDOWN)) {
        SONDRIX_G(fatal_held) = false;
        zend_bailout();
    }
}

}  // namespace sondrix

#endif
