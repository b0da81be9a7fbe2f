// Turning the setters' mixed values into the library's ALfloat, ALint and float
// vectors. A value of the wanted type is used as it is; anything else follows PHP's
// own conversion rules without touching the script's variable or array.
#ifndef SONDRIX_CONVERT_H
#define SONDRIX_CONVERT_H

#include "src/core/common.h"
#include <cstdint>

namespace sondrix {

inline ALfloat to_float(zval *value)
{
    double d = EXPECTED(Z_TYPE_P(value) == IS_DOUBLE) ? Z_DVAL_P(value) : zval_get_double(value);
    return static_cast<ALfloat>(d);  // nearest single; beyond its range, infinity
}

// Saturates at the ALint range, so that a large int never wraps into an unrelated
// valid value (a buffer name, a state, an index).
inline ALint saturated(zend_long l)
{
#if SIZEOF_ZEND_LONG > 4
    if (UNEXPECTED(l > INT32_MAX)) {
        return INT32_MAX;
    }
    if (UNEXPECTED(l < INT32_MIN)) {
        return INT32_MIN;
    }
#endif
    return static_cast<ALint>(l);
}

inline ALint to_int(zval *value)
{
    if (EXPECTED(Z_TYPE_P(value) == IS_LONG)) {
        return saturated(Z_LVAL_P(value));
    }
    if (Z_TYPE_P(value) <= IS_TRUE) {  // null, false, true: a flag's usual values, inline
        return Z_TYPE_P(value) == IS_TRUE;
    }
    return saturated(zval_get_long(value));
}

// Whether converting the value can run script code, as a warning reaching the script's
// error handler: an object's conversion warns on every PHP. From 8.5 the engine also warns
// when a float it turns into an int is NaN, infinite or beyond zend_long. Asked before
// converting: an array element that is a reference can change its type under the handler.
inline bool int_conversion_runs_code(const zval *value)
{
#if PHP_VERSION_ID >= 80500
    if (Z_TYPE_P(value) == IS_DOUBLE) {
        double d = Z_DVAL_P(value);
        return !zend_finite(d) || !ZEND_DOUBLE_FITS_LONG(d);
    }
#endif
    return Z_TYPE_P(value) > IS_DOUBLE;
}
inline bool float_conversion_runs_code(const zval *value) { return Z_TYPE_P(value) > IS_DOUBLE; }

// The conversions, telling whether script code may have run in them.
inline ALint to_int(zval *value, bool &ran)
{
    ran = int_conversion_runs_code(value);
    return to_int(value);
}
inline ALfloat to_float(zval *value, bool &ran)
{
    ran = float_conversion_runs_code(value);
    return to_float(value);
}

// Fills out[0..n-1] from the integer keys 0..n-1 of the array. On the first missing
// key warns "setting[i] not found."; stops once a conversion's error handler threw.
Outcome read_float_vector(HashTable *array, uint32_t n, ALfloat *out);

// A vector property's value: only an array passes ("Non array setting passed for
// array property." otherwise), read by read_float_vector.
Outcome vector_value(zval *value, uint32_t n, ALfloat *out);

// The first N elements of a packed array, when each is of the wanted type already (the
// floats of a vector, the ints of a pair), read unrolled; false, and nothing promised of
// out, for any other.
template <uint32_t N, zend_uchar Type, typename T>
[[gnu::always_inline]] inline bool read_plain(const zval *p, T *out)
{
    bool all = true;
#pragma GCC unroll 8
    for (uint32_t i = 0; i < N; i++) {
        all &= Z_TYPE(p[i]) == Type;
    }
    if (UNEXPECTED(!all)) {
        return false;
    }
#pragma GCC unroll 8
    for (uint32_t i = 0; i < N; i++) {
        if constexpr (Type == IS_DOUBLE) {
            out[i] = static_cast<ALfloat>(Z_DVAL(p[i]));
        } else {
            out[i] = saturated(Z_LVAL(p[i]));
        }
    }
    return true;
}

// The packed array of a vector value with at least n elements, or null.
inline const zval *packed_elements(const zval *value, uint32_t n)
{
    if (EXPECTED(Z_TYPE_P(value) == IS_ARRAY)) {
        const HashTable *ht = Z_ARRVAL_P(value);
        if (EXPECTED(HT_IS_PACKED(ht)) && EXPECTED(ht->nNumUsed >= n)) {
            return ht->arPacked;
        }
    }
    return nullptr;
}

// A vector property's value, first trying the common case inline: a packed array whose
// first n elements are floats, read directly. pure tells whether it was that case, where
// no conversion ran and so no script code. The library's vectors have 3, 6 or 2 floats,
// each read unrolled; any other count takes the general path.
[[gnu::always_inline]] inline Outcome vector_value(zval *value, uint32_t n, ALfloat *out, bool &pure)
{
    const zval *p = packed_elements(value, n);
    pure = p && (n == 3   ? read_plain<3, IS_DOUBLE>(p, out)
                 : n == 6 ? read_plain<6, IS_DOUBLE>(p, out)
                 : n == 2 && read_plain<2, IS_DOUBLE>(p, out));
    return EXPECTED(pure) ? Outcome::ok : vector_value(value, n, out);
}

// The same for an array of ints, read by to_int ("Non array setting passed for array
// property." for another value): pure where every element is an int. The pairs of ints
// (loop points) are read inline.
Outcome int_vector_value(zval *value, uint32_t n, ALint *out);

[[gnu::always_inline]] inline Outcome int_vector_value(zval *value, uint32_t n, ALint *out, bool &pure)
{
    const zval *p = packed_elements(value, n);
    pure = p && n == 2 && read_plain<2, IS_LONG>(p, out);
    return EXPECTED(pure) ? Outcome::ok : int_vector_value(value, n, out);
}

// A string the library answers with: "" where it gives NULL (outputs start at zero).
inline void return_library_string(zval *return_value, const char *s)
{
    if (s) {
        RETURN_STRING(s);
    }
    RETURN_EMPTY_STRING();
}

// A getter's vector result: a packed array of n values at the keys 0..n-1.
void return_float_vector(zval *return_value, const ALfloat *values, uint32_t n);
void return_double_vector(zval *return_value, const double *values, uint32_t n);
void return_int_vector(zval *return_value, const ALint *values, uint32_t n);
void return_int64_vector(zval *return_value, const int64_t *values, uint32_t n);

}  // namespace sondrix

#endif
