// What every source file of the module includes: the engine and the audio library.
#ifndef SONDRIX_COMMON_H
#define SONDRIX_COMMON_H

#ifdef HAVE_CONFIG_H
# include "config.h"
#endif

#include "php.h"
#include <AL/al.h>
#include <AL/alc.h>

#include "php_sondrix.h"

namespace sondrix {

// Every module warning: no doc reference, E_WARNING, a fixed text. Kept out of line
// so that the handlers' hot paths stay small.
[[gnu::cold]] void warn(const char *message);

}  // namespace sondrix

#endif
