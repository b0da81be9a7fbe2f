// Effects and filters: objects of a device with a type that decides their parameters.
// One set of handlers serves both, through a table of the library's calls for each.
#ifndef SONDRIX_EFFECT_TYPED_H
#define SONDRIX_EFFECT_TYPED_H

#include "src/effect/efx.h"
#include "src/module/property_table.h"

namespace sondrix {

// The parameters of one type.
struct TypeParameters {
    ALint type;
    const Property *parameters;
    size_t count;
};

struct TypedKind {
    int *id;
    const char *type_name;
    ALenum type_code;           // AL_EFFECT_TYPE or AL_FILTER_TYPE
    const char *unsupported;    // the warning for a type the library refuses
    const TypeParameters *types;
    size_t type_count;
    LPALGENEFFECTS EfxCalls::*gen;
    LPALDELETEEFFECTS EfxCalls::*remove;
    LPALEFFECTI EfxCalls::*seti;
    LPALEFFECTF EfxCalls::*setf;
    LPALEFFECTFV EfxCalls::*setfv;  // null for filters
    LPALGETEFFECTI EfxCalls::*geti;
    LPALGETEFFECTF EfxCalls::*getf;
    LPALGETEFFECTFV EfxCalls::*getfv;
};

extern const TypedKind effect_kind, filter_kind;

// Sets the type in the library and learns from its error whether it renders it; leaves
// no error pending. False when refused.
bool set_type(const TypedKind &kind, Effect *object, ALint type);

void typed_create(const TypedKind &kind, zend_long type, zval *return_value);
// One instance for each kind, so that its library calls are fixed when compiling.
template <const TypedKind &kind> void typed_set(INTERNAL_FUNCTION_PARAMETERS);
template <const TypedKind &kind> void typed_get(INTERNAL_FUNCTION_PARAMETERS);
void typed_dtor(const TypedKind &kind, zend_resource *res);

}  // namespace sondrix

#endif
