// The out-of-line part of the conversions: arrays read element by element.
#include "src/core/convert.h"

namespace sondrix {

namespace {

// Element by element, each through the scalar conversion of its type.
template <typename T, int Fast, T (*Convert)(zval *), T (*Take)(const zval *)>
Outcome read_vector(HashTable *array, uint32_t n, T *out)
{
    // Elements are found by key, so the array's own order and any surplus elements make no
    // difference.
    for (uint32_t i = 0; i < n; i++) {
        zval *element;
        ZEND_HASH_INDEX_FIND(array, i, element, not_found);
        // An element may be a PHP reference; the type test must see the value behind it, or a
        // referenced float would miss the fast path.
        ZVAL_DEREF(element);
        if (EXPECTED(Z_TYPE_P(element) == Fast)) {
            out[i] = Take(element);
            continue;
        }
        out[i] = Convert(element);
        if (UNEXPECTED(EG(exception))) {
            return Outcome::threw;  // the script's error handler threw: convert no further
        }
        // Steps over the missing-key branch, which is reached only by the lookup's jump.
        continue;
    not_found:
        php_error_docref(nullptr, E_WARNING, "setting[" ZEND_LONG_FMT "] not found.", static_cast<zend_long>(i));
        // What was read before the gap stays in out: with n 3 and the keys 0 and 2, out[0] is
        // written, the warning names setting[1], and out[1] and out[2] are left as they were.
        return Outcome::warned;
    }
    return Outcome::ok;
}

ALfloat take_double(const zval *z) { return static_cast<ALfloat>(Z_DVAL_P(z)); }
// to_int takes a non-const zval but only reads an int, hence the cast. Going through it keeps the
// saturation: where zend_long has 64 bits, 3000000000 becomes 2147483647.
ALint take_long(const zval *z) { return to_int(const_cast<zval *>(z)); }

template <typename T, typename Fill>
void return_vector(zval *return_value, const T *values, uint32_t n, Fill fill)
{
    array_init_size(return_value, n);
    HashTable *ht = Z_ARRVAL_P(return_value);
    // The fill macros write straight into packed storage, so it must be set up, with room for n,
    // before they start.
    zend_hash_real_init_packed(ht);
    ZEND_HASH_FILL_PACKED(ht) {
        for (uint32_t i = 0; i < n; i++) {
            zval element;
            fill(&element, values[i]);
            ZEND_HASH_FILL_SET(&element);
            ZEND_HASH_FILL_NEXT();
        }
    } ZEND_HASH_FILL_END();
}

}  // namespace

Outcome read_float_vector(HashTable *array, uint32_t n, ALfloat *out)
{
    return read_vector<ALfloat, IS_DOUBLE, to_float, take_double>(array, n, out);
}

Outcome int_vector_value(zval *value, uint32_t n, ALint *out)
{
    if (UNEXPECTED(Z_TYPE_P(value) != IS_ARRAY)) {
        warn("Non array setting passed for array property.");
        return Outcome::warned;
    }
    return read_vector<ALint, IS_LONG, to_int, take_long>(Z_ARRVAL_P(value), n, out);
}

Outcome vector_value(zval *value, uint32_t n, ALfloat *out)
{
    if (UNEXPECTED(Z_TYPE_P(value) != IS_ARRAY)) {
        warn("Non array setting passed for array property.");
        return Outcome::warned;
    }
    return read_float_vector(Z_ARRVAL_P(value), n, out);
}

void return_float_vector(zval *return_value, const ALfloat *values, uint32_t n)
{
    // Widening to double is exact, so single precision shows: a stored 0.1 reaches the script as
    // about 0.10000000149.
    return_vector(return_value, values, n, [](zval *z, ALfloat v) { ZVAL_DOUBLE(z, v); });
}

void return_double_vector(zval *return_value, const double *values, uint32_t n)
{
    return_vector(return_value, values, n, [](zval *z, double v) { ZVAL_DOUBLE(z, v); });
}

void return_int_vector(zval *return_value, const ALint *values, uint32_t n)
{
    return_vector(return_value, values, n, [](zval *z, ALint v) { ZVAL_LONG(z, v); });
}

void return_int64_vector(zval *return_value, const int64_t *values, uint32_t n)
{
    return_vector(return_value, values, n, [](zval *z, int64_t v) { ZVAL_LONG(z, static_cast<zend_long>(v)); });
}

}  // namespace sondrix
