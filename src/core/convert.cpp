// The out-of-line part of the conversions: arrays read element by element.
#include "src/core/convert.h"

namespace sondrix {

Outcome read_float_vector(HashTable *array, uint32_t n, ALfloat *out)
{
    for (uint32_t i = 0; i < n; i++) {
        zval *element;
        ZEND_HASH_INDEX_FIND(array, i, element, not_found);
        ZVAL_DEREF(element);
        if (EXPECTED(Z_TYPE_P(element) == IS_DOUBLE)) {
            out[i] = static_cast<ALfloat>(Z_DVAL_P(element));
            continue;
        }
        out[i] = to_float(element);
        if (UNEXPECTED(EG(exception))) {
            return Outcome::threw;  // the script's error handler threw: convert no further
        }
        continue;
    not_found:
        php_error_docref(nullptr, E_WARNING, "setting[" ZEND_LONG_FMT "] not found.", static_cast<zend_long>(i));
        return Outcome::warned;
    }
    return Outcome::ok;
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
    array_init_size(return_value, n);
    HashTable *ht = Z_ARRVAL_P(return_value);
    zend_hash_real_init_packed(ht);
    ZEND_HASH_FILL_PACKED(ht) {
        for (uint32_t i = 0; i < n; i++) {
            ZEND_HASH_FILL_SET_DOUBLE(values[i]);
            ZEND_HASH_FILL_NEXT();
        }
    } ZEND_HASH_FILL_END();
}

}  // namespace sondrix
