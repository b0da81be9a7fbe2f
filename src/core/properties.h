// The one path of every property getter and setter of a kind (source, listener, effect
// slot, effect, filter): code to table entry, conversion, a second fetch where script code
// may have run, the library call in the owner's context. A kind describes itself in a
// small struct of static functions:
//   Record, Handle (void for the listener, which acts on the current context), vector_room
//                                              (the most floats of its vectors; 0 for none)
//   find(record, code)                         its table
//   reach(record, call) -> Outcome             within() its owner
//   geti/getf/getfv(record, code, out)         the library's getters
//   store(record, code, property, value)       the setters, through stored<Kind>() or its own
//   special(record, handle, code, property, value, return_value)   codes with a handler
#ifndef SONDRIX_PROPERTIES_H
#define SONDRIX_PROPERTIES_H

#include "src/core/convert.h"
#include "src/core/property_table.h"
#include <type_traits>

namespace sondrix {

inline constexpr uint32_t most_vector_floats = 6;  // the listener's orientation

// A converted value, of the entry's type.
union PropertyValue {
    ALint i;
    ALfloat f;
    ALfloat v[most_vector_floats];
};

[[gnu::cold]] void warn_invalid_property();

// The value as the entry takes it; ran tells whether a conversion's warning may have run
// script code.
[[gnu::always_inline]] inline Outcome convert(Property p, zval *value, PropertyValue &out, bool &ran)
{
    switch (p.set) {
    case PropertyType::integer:
        out.i = to_int(value);
        ran = conversion_runs_code(value);
        return Outcome::ok;
    case PropertyType::floating:
        out.f = to_float(value);
        ran = conversion_runs_code(value);
        return Outcome::ok;
    default: {  // vector
        bool pure;
        Outcome outcome = vector_value(value, p.count, out.v, pure);
        ran = !pure;
        return outcome;
    }
    }
}

// The plain setters of a kind: the library's call for the entry's type, in the owner's context.
template <class Kind>
[[gnu::always_inline]] inline Outcome stored(typename Kind::Record *record, ALenum code, Property p,
                                             const PropertyValue &value)
{
    return Kind::reach(record, [&] {
        if (p.set == PropertyType::integer) {
            Kind::seti(record, code, value.i);
        } else if constexpr (Kind::vector_room == 0) {
            Kind::setf(record, code, value.f);
        } else if (p.set == PropertyType::floating) {
            Kind::setf(record, code, value.f);
        } else {
            Kind::setfv(record, code, value.v);
        }
    });
}

template <class Kind>
inline constexpr bool has_handle = !std::is_void_v<typename Kind::Handle>;

template <class Kind, class = void>
inline constexpr bool has_special = false;
template <class Kind>
inline constexpr bool has_special<Kind, std::void_t<decltype(&Kind::special)>> = true;

template <class Kind>
[[gnu::always_inline]] inline void property_set(INTERNAL_FUNCTION_PARAMETERS)
{
    zval *handle = nullptr, *value;
    zend_long code;
    typename Kind::Record *record = nullptr;
    if constexpr (has_handle<Kind>) {
        ZEND_PARSE_PARAMETERS_START(3, 3)
            Z_PARAM_RESOURCE(handle)
            Z_PARAM_LONG(code)
            Z_PARAM_ZVAL(value)
        ZEND_PARSE_PARAMETERS_END();
        if (UNEXPECTED(!(record = Kind::Handle::fetch(handle)))) {
            RETURN_THROWS();
        }
    } else {
        ZEND_PARSE_PARAMETERS_START(2, 2)
            Z_PARAM_LONG(code)
            Z_PARAM_ZVAL(value)
        ZEND_PARSE_PARAMETERS_END();
    }
    Property p = Kind::find(record, code);
    if constexpr (has_special<Kind>) {
        if (p.handler) {
            Kind::special(record, handle, static_cast<ALenum>(code), p, value, return_value);
            return;
        }
    }
    if (UNEXPECTED(p.set == PropertyType::none)) {
        warn_invalid_property();
        RETURN_FALSE;
    }
    PropertyValue converted;
    bool ran;
    Outcome outcome = convert(p, value, converted, ran);
    if (UNEXPECTED(outcome != Outcome::ok)) {
        SONDRIX_RETURN_FAILED(outcome);
    }
    // The script's error handler may have thrown, ended the handle, or changed what the
    // code is (an effect's type): the library sees none of that.
    if (UNEXPECTED(ran)) {
        if (UNEXPECTED(EG(exception))) {
            RETURN_THROWS();
        }
        if constexpr (has_handle<Kind>) {
            if (UNEXPECTED(!(record = Kind::Handle::fetch(handle)))) {
                RETURN_THROWS();
            }
            Property now = Kind::find(record, code);
            if (UNEXPECTED(now.set != p.set || now.count != p.count || now.handler)) {
                warn_invalid_property();
                RETURN_FALSE;
            }
        }
    }
    if (UNEXPECTED(Kind::store(record, static_cast<ALenum>(code), p, converted) != Outcome::ok)) {
        RETURN_FALSE;  // after the store's warning
    }
    RETURN_TRUE;
}

// Outputs start at zero: the library writes nothing without a context, and an object
// that went with its owner is not asked.
template <class Kind>
[[gnu::always_inline]] inline void property_get(INTERNAL_FUNCTION_PARAMETERS)
{
    zend_long code;
    typename Kind::Record *record = nullptr;
    if constexpr (has_handle<Kind>) {
        zval *handle;
        ZEND_PARSE_PARAMETERS_START(2, 2)
            Z_PARAM_RESOURCE(handle)
            Z_PARAM_LONG(code)
        ZEND_PARSE_PARAMETERS_END();
        if (UNEXPECTED(!(record = Kind::Handle::fetch(handle)))) {
            RETURN_THROWS();
        }
    } else {
        ZEND_PARSE_PARAMETERS_START(1, 1)
            Z_PARAM_LONG(code)
        ZEND_PARSE_PARAMETERS_END();
    }
    Property p = Kind::find(record, code);
    ALenum c = static_cast<ALenum>(code);
    switch (p.get) {
    case PropertyType::integer: {
        ALint value = 0;
        if (UNEXPECTED(Kind::reach(record, [&] { Kind::geti(record, c, &value); }) != Outcome::ok)) {
            RETURN_FALSE;
        }
        RETURN_LONG(value);
    }
    case PropertyType::floating: {
        ALfloat value = 0.0f;
        if (UNEXPECTED(Kind::reach(record, [&] { Kind::getf(record, c, &value); }) != Outcome::ok)) {
            RETURN_FALSE;
        }
        RETURN_DOUBLE(value);
    }
    case PropertyType::vector:
        if constexpr (Kind::vector_room > 0) {
            ALfloat values[Kind::vector_room] = {};
            if (UNEXPECTED(Kind::reach(record, [&] { Kind::getfv(record, c, values); }) != Outcome::ok)) {
                RETURN_FALSE;
            }
            return_float_vector(return_value, values, p.count);
            return;
        }
        [[fallthrough]];
    default:
        warn_invalid_property();
        RETURN_FALSE;
    }
}

}  // namespace sondrix

#endif
