// What every source file of the module includes: the engine, the audio library, the
// module's one way of warning, and the outcome of a step that can warn or throw.
#ifndef SONDRIX_COMMON_H
#define SONDRIX_COMMON_H

#ifdef HAVE_CONFIG_H
# include "config.h"
#endif

// From PHP 8.5 an inline function of the engine's has an unused parameter; the module's
// own code keeps -Wextra. The engine's other headers come after this one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "php.h"
#pragma GCC diagnostic pop
#include <AL/al.h>
#include <AL/alc.h>

// The module's own variables as its headers declare them: hidden, so that code reaches
// them directly, not through the global offset table (-fvisibility=hidden covers only
// what is defined).
#define SONDRIX_LOCAL __attribute__((visibility("hidden")))

#include "php_sondrix.h"

namespace sondrix {

// Every module warning: no doc reference, E_WARNING, a fixed text. Kept out of line
// so that the handlers' hot paths stay small.
[[gnu::cold]] void warn(const char *message);

// How a step that may refuse ended: it went on, the module warned, or an exception is
// pending (the engine's TypeError, or one the script's error handler threw).
enum class Outcome : uint8_t { ok, warned, threw };

// What one device answers about one extension: 0 not asked yet, 1 it has it, -1 not.
using Known = signed char;

}  // namespace sondrix

// Ends a handler after a step that did not go on: false after the module's warning, the
// engine's convention once an exception is pending.
#define SONDRIX_RETURN_FAILED(outcome)                       \
    do {                                                     \
        if ((outcome) == ::sondrix::Outcome::threw) {        \
            RETURN_THROWS();                                 \
        }                                                    \
        RETURN_FALSE;                                        \
    } while (0)

#endif
