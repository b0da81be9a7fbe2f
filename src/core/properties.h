// The one path of every property getter and setter of a kind (source, listener, effect
// slot, effect, filter): code to table entry, conversion, a second fetch where script code
// may have run, the library call in the owner's context. A kind describes itself in a
// small struct of static functions:
//   Record, Handle (void for the listener, which acts on the current context), vector_room
//                                              (the most floats of its vectors; 0 for none)
//   find(record, code)                         its table
//   reach(record, call) -> Outcome             within() its owner
//   geti/getf/getfv(record, code, out)         the library's getters
//   store<type>(record, code, value)           where it has setters of its own; else stored<Kind, type>()
//   special(record, handle, code, property, value, return_value)   codes with a handler
// and where it has codes of the wider types:
//   getiv/setiv (arrays of ints), getdv, geti64v (read-only), wide_present() whether the
//   library has the calls of the last two
//   refused()                                  a getter's refusal, where it is not the warning
//   answer(record, code, return_value) -> bool where the module knows a value the library
//                                              cannot give (true: answered)
#ifndef SONDRIX_PROPERTIES_H
#define SONDRIX_PROPERTIES_H

#include "src/core/convert.h"
#include "src/core/extensions.h"
#include "src/core/property_table.h"
#include <array>
#include <type_traits>

namespace sondrix {

inline constexpr uint32_t most_vector_floats = 6;  // the listener's orientation

// A converted value, of the entry's type.
union PropertyValue {
    ALint i;
    ALfloat f;
    ALfloat v[most_vector_floats];
    ALint iv[most_vector_floats];
};

[[gnu::cold]] void warn_invalid_property();

// The plain setter of a kind for one type: the library's call, in the owner's context.
template <class Kind, PropertyType T>
[[gnu::always_inline]] inline Outcome stored(typename Kind::Record *record, ALenum code, const PropertyValue &value)
{
    return Kind::reach(record, [&] {
        if constexpr (T == PropertyType::integer) {
            Kind::seti(record, code, value.i);
        } else if constexpr (T == PropertyType::floating) {
            Kind::setf(record, code, value.f);
        } else if constexpr (T == PropertyType::integers) {
            Kind::setiv(record, code, value.iv);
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

template <class Kind, class = void>
inline constexpr bool has_integers = false;
template <class Kind>
inline constexpr bool has_integers<Kind, std::void_t<decltype(&Kind::getiv)>> = true;

template <class Kind, class = void>
inline constexpr bool has_wide = false;
template <class Kind>
inline constexpr bool has_wide<Kind, std::void_t<decltype(&Kind::getdv)>> = true;

template <class Kind, class = void>
inline constexpr bool has_store = false;
template <class Kind>
inline constexpr bool has_store<Kind, std::void_t<decltype(&Kind::template store<PropertyType::integer>)>> = true;

template <class Kind, class = void>
inline constexpr bool has_answer = false;
template <class Kind>
inline constexpr bool has_answer<Kind, std::void_t<decltype(&Kind::answer)>> = true;

template <class Kind, class = void>
inline constexpr bool has_refused = false;
template <class Kind>
inline constexpr bool has_refused<Kind, std::void_t<decltype(&Kind::refused)>> = true;

// Converts the value to the type of the entry p, then stores it. A conversion's warning
// may reach the script's error handler, which may throw, end the handle, or change what
// the code is (an effect's type): the library sees none of that.
template <class Kind, PropertyType T>
[[gnu::always_inline]] inline void convert_and_store(typename Kind::Record *record, zval *handle, zend_long code,
                                                     Property p, zval *value, zval *return_value)
{
    PropertyValue converted;
    bool ran;
    if constexpr (T == PropertyType::integer) {
        converted.i = to_int(value, ran);
    } else if constexpr (T == PropertyType::floating) {
        converted.f = to_float(value, ran);
    } else if constexpr (T == PropertyType::integers) {
        bool pure;
        Outcome outcome = int_vector_value(value, p.count, converted.iv, pure);
        if (UNEXPECTED(outcome != Outcome::ok)) {
            SONDRIX_RETURN_FAILED(outcome);
        }
        ran = !pure;
    } else {
        bool pure;
        Outcome outcome = vector_value(value, p.count, converted.v, pure);
        if (UNEXPECTED(outcome != Outcome::ok)) {
            SONDRIX_RETURN_FAILED(outcome);
        }
        ran = !pure;
    }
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
    Outcome stored_outcome;
    if constexpr (has_store<Kind>) {
        stored_outcome = Kind::template store<T>(record, static_cast<ALenum>(code), converted);
    } else {
        stored_outcome = stored<Kind, T>(record, static_cast<ALenum>(code), converted);
    }
    if (UNEXPECTED(stored_outcome != Outcome::ok)) {
        RETURN_FALSE;  // after the store's warning
    }
    RETURN_TRUE;
}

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
        if (p.handler) {  // before the types: a handler's code has none
            Kind::special(record, handle, static_cast<ALenum>(code), p, value, return_value);
            return;
        }
    }
    switch (p.set) {
    case PropertyType::integer:
        convert_and_store<Kind, PropertyType::integer>(record, handle, code, p, value, return_value);
        return;
    case PropertyType::floating:
        convert_and_store<Kind, PropertyType::floating>(record, handle, code, p, value, return_value);
        return;
    case PropertyType::vector:
        if constexpr (Kind::vector_room > 0) {
            convert_and_store<Kind, PropertyType::vector>(record, handle, code, p, value, return_value);
            return;
        }
        [[fallthrough]];
    case PropertyType::integers:
        if constexpr (has_integers<Kind>) {
            if (p.set == PropertyType::integers) {
                convert_and_store<Kind, PropertyType::integers>(record, handle, code, p, value, return_value);
                return;
            }
        }
        [[fallthrough]];
    default:
        warn_invalid_property();
        RETURN_FALSE;
    }
}

// One read in the property's own value type: the kind's getter fills zeroed storage (what
// the library leaves unwritten reads 0), put turns it into the return value; false where
// the object was not reached (anything to say is said). The getter is a template argument,
// so that the call the library's reach wraps captures no more than the old direct call did.
template <class Kind, class Value, auto get, class Put>
[[gnu::always_inline]] inline void read_as(typename Kind::Record *record, ALenum c, zval *out, Put &&put)
{
    Value value{};
    if (UNEXPECTED(Kind::reach(record, [&] {
            if constexpr (std::is_arithmetic_v<Value>) {
                get(record, c, &value);
            } else {
                get(record, c, value.data());
            }
        }) != Outcome::ok)) {
        ZVAL_FALSE(out);
        return;
    }
    put(value);
}

template <class T>
using Values = std::array<T, most_vector_floats>;

// The extensions' pairs of doubles and of 64-bit ints, read only.
template <class Kind>
[[gnu::noinline]] void wide_get(typename Kind::Record *record, ALenum c, PropertyType type, uint8_t count, zval *out)
{
    if (UNEXPECTED(!Kind::wide_present())) {
        warn_unsupported();
        ZVAL_FALSE(out);
    } else if (type == PropertyType::doubles) {
        read_as<Kind, Values<double>, &Kind::getdv>(record, c, out,
                                                    [&](auto &v) { return_double_vector(out, v.data(), count); });
    } else {
        read_as<Kind, Values<int64_t>, &Kind::geti64v>(record, c, out,
                                                       [&](auto &v) { return_int64_vector(out, v.data(), count); });
    }
}

// The value of property p, by its type, through the kind's getter of that type; a code
// the kind does not read is refused.
template <class Kind>
[[gnu::always_inline]] inline void read_property(typename Kind::Record *record, ALenum c, const Property &p, zval *out)
{
    switch (p.get) {
    case PropertyType::integer:
        return read_as<Kind, ALint, &Kind::geti>(record, c, out, [&](ALint v) { ZVAL_LONG(out, v); });
    case PropertyType::floating:
        return read_as<Kind, ALfloat, &Kind::getf>(record, c, out, [&](ALfloat v) { ZVAL_DOUBLE(out, v); });
    case PropertyType::vector:
        if constexpr (Kind::vector_room > 0) {
            using Floats = std::array<ALfloat, Kind::vector_room>;
            return read_as<Kind, Floats, &Kind::getfv>(record, c, out,
                                                       [&](Floats &v) { return_float_vector(out, v.data(), p.count); });
        }
        break;
    case PropertyType::integers:
        if constexpr (has_integers<Kind>) {
            return read_as<Kind, Values<ALint>, &Kind::getiv>(record, c, out,
                                                              [&](auto &v) { return_int_vector(out, v.data(), p.count); });
        }
        break;
    case PropertyType::doubles:
    case PropertyType::integers64:
        if constexpr (has_wide<Kind>) {
            return wide_get<Kind>(record, c, p.get, p.count, out);
        }
        break;
    default:
        break;
    }
    if constexpr (has_refused<Kind>) {
        Kind::refused();
    } else {
        warn_invalid_property();
    }
    ZVAL_FALSE(out);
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
    if constexpr (has_answer<Kind>) {
        if (UNEXPECTED(Kind::answer(record, c, return_value))) {
            return;
        }
    }
    read_property<Kind>(record, c, p, return_value);
}

}  // namespace sondrix

#endif
