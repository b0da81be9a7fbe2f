// The handlers that effects and filters share, through the funnel of every property:
// a code is the type code or a parameter of the object's type, found by index.
#ifndef SONDRIX_TYPED_H
#define SONDRIX_TYPED_H

#include "src/effect/effect.h"
#include "src/core/properties.h"

namespace sondrix {

// Makes an object of the kind and type, or warns; one copy a kind, its calls known.
template <const TypedKind &kind>
void typed_create(zend_long type, zval *return_value);

// AL_EFFECT_TYPE and AL_FILTER_TYPE: refused where the library does not render the type.
Outcome store_type(const TypedKind &kind, Effect *object, ALint type);

template <class KindHandle, const TypedKind &kind>
struct TypedProperties {
    using Record = Effect;
    using Handle = KindHandle;
    static constexpr uint32_t vector_room = kind.setfv ? 3 : 0;  // filters have no vectors

    // The library numbers each type's parameters from 1, and the tables keep that order.
    [[gnu::always_inline]] static Property find(const Effect *object, zend_long code)
    {
        const TypeParameters *t = object->parameters;
        zend_ulong at = static_cast<zend_ulong>(code) - 1;
        if (EXPECTED(t && at < t->count)) {
            return t->parameters[at].property();
        }
        return code == kind.type_code ? PropertyCode{kind.type_code, PropertyType::integer}.property() : Property{};
    }
    template <class Call>
    [[gnu::always_inline]] static Outcome reach(Effect *object, Call &&call)
    {
        return sondrix::reach(object->owner, call);
    }
    // An object made with no context current has no library object to ask, but the type
    // asked, whose parameters it takes.
    [[gnu::always_inline]] static bool answer(const Effect *object, ALenum code, zval *return_value)
    {
        if (code == kind.type_code && object->owner == &no_device) {
            ZVAL_LONG(return_value, object->type);
            return true;
        }
        return false;
    }
    static void seti(Effect *o, ALenum code, ALint v) { (efx_made()->*kind.seti)(o->name, code, v); }
    static void setf(Effect *o, ALenum code, ALfloat v) { (efx_made()->*kind.setf)(o->name, code, v); }
    static void setfv(Effect *o, ALenum code, const ALfloat *v) { (efx_made()->*kind.setfv)(o->name, code, v); }
    static void geti(Effect *o, ALenum code, ALint *v) { (efx_made()->*kind.geti)(o->name, code, v); }
    static void getf(Effect *o, ALenum code, ALfloat *v) { (efx_made()->*kind.getf)(o->name, code, v); }
    static void getfv(Effect *o, ALenum code, ALfloat *v) { (efx_made()->*kind.getfv)(o->name, code, v); }
    template <PropertyType T>
    [[gnu::always_inline]] static Outcome store(Effect *object, ALenum code, const PropertyValue &v)
    {
        if constexpr (T == PropertyType::integer) {
            if (UNEXPECTED(code == kind.type_code)) {
                return store_type(kind, object, v.i);
            }
        }
        return stored<TypedProperties, T>(object, code, v);
    }
};

using EffectProperties = TypedProperties<EffectHandle, effect_kind>;
using FilterProperties = TypedProperties<FilterHandle, filter_kind>;

}  // namespace sondrix

#endif
