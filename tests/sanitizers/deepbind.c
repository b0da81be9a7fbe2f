/* Preloaded before the sanitizer runtime: Debian's php opens modules with RTLD_DEEPBIND,
 * which the address sanitizer refuses because a module bound to itself would bypass its
 * interceptors. Clearing the flag changes nothing else for a module that exports only
 * get_module. */
#define _GNU_SOURCE
#include <dlfcn.h>

void *dlopen(const char *file, int mode)
{
    static void *(*next)(const char *, int);
    if (!next) {
        next = (void *(*)(const char *, int)) dlsym(RTLD_NEXT, "dlopen");
    }
    return next(file, mode & ~RTLD_DEEPBIND);
}
