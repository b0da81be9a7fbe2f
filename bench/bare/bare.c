/* The engine's floor for the benchmark: built-ins that parse the same arguments as the
 * module's functions, fetch the resource the same way, and then do nothing but build a
 * result of the same kind and size. What they cost is what any PHP call of that shape
 * costs. The size of an array or string result is set beforehand by bare_shape(), so that
 * each function's arguments stay those of the call it stands for. */
#ifdef HAVE_CONFIG_H
# include "config.h"
#endif
#include "php.h"

static int le_bare;
static const char bare_name[] = "Bare";
static zend_long shape_count = 3;     /* elements of an array result */
static zend_long shape_length = 16;   /* bytes of a string result, or of each string */
static char text[1 << 16];

static void *fetch(zval *zv)
{
    zend_resource *res = Z_RES_P(zv);
    return EXPECTED(res->type == le_bare) ? res->ptr : zend_fetch_resource(res, bare_name, le_bare);
}

#define FETCH(zv) if (!fetch(zv)) RETURN_THROWS()
#define ARGS(min, max) ZEND_PARSE_PARAMETERS_START(min, max)
#define END ZEND_PARSE_PARAMETERS_END()

static void copied_string(zval *out) { ZVAL_STRINGL_FAST(out, text, shape_length); }

static void allocated_string(zval *out)
{
    zend_string *s = zend_string_alloc(shape_length, 0);
    ZSTR_VAL(s)[shape_length] = '\0';
    ZVAL_NEW_STR(out, s);
}

static void doubles(zval *out)
{
    array_init_size(out, (uint32_t) shape_count);
    zend_hash_real_init_packed(Z_ARRVAL_P(out));
    ZEND_HASH_FILL_PACKED(Z_ARRVAL_P(out)) {
        for (zend_long k = 0; k < shape_count; k++) {
            ZEND_HASH_FILL_SET_DOUBLE((double) k);
            ZEND_HASH_FILL_NEXT();
        }
    } ZEND_HASH_FILL_END();
}

static void strings(zval *out)
{
    array_init_size(out, (uint32_t) shape_count);
    for (zend_long k = 0; k < shape_count; k++) {
        add_next_index_stringl(out, text, shape_length);
    }
}

ZEND_FUNCTION(bare_shape)
{
    zend_long count, length;
    ARGS(2, 2) Z_PARAM_LONG(count) Z_PARAM_LONG(length) END;
    shape_count = count;
    shape_length = length < (zend_long) sizeof text ? length : (zend_long) sizeof text - 1;
    RETURN_TRUE;
}

/* bare_r($r): play, stop, process, close and the like. */
ZEND_FUNCTION(bare_r)
{
    zval *r;
    ARGS(1, 1) Z_PARAM_RESOURCE(r) END;
    FETCH(r);
    RETURN_TRUE;
}

ZEND_FUNCTION(bare_r_long)
{
    zval *r;
    ARGS(1, 1) Z_PARAM_RESOURCE(r) END;
    FETCH(r);
    RETURN_LONG(1);
}

ZEND_FUNCTION(bare_r_strings)
{
    zval *r;
    ARGS(1, 1) Z_PARAM_RESOURCE(r) END;
    FETCH(r);
    strings(return_value);
}

/* bare_r_info($r): an array of four ints and two strings under names. */
ZEND_FUNCTION(bare_r_info)
{
    zval *r;
    ARGS(1, 1) Z_PARAM_RESOURCE(r) END;
    FETCH(r);
    array_init(return_value);
    add_assoc_long(return_value, "frequency", 1);
    add_assoc_long(return_value, "channels", 1);
    add_assoc_long(return_value, "frames", 1);
    add_assoc_long(return_value, "format", 1);
    add_assoc_string(return_value, "container", "WAV");
    add_assoc_string(return_value, "codec", "PCM_16");
}

ZEND_FUNCTION(bare_long)
{
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_LONG(0);
}

ZEND_FUNCTION(bare_b)
{
    bool b = true;
    ARGS(0, 1) Z_PARAM_OPTIONAL Z_PARAM_BOOL(b) END;
    RETURN_BOOL(b);
}

/* ($r, $i), fetched, then the result: get gain, get position and the like. */
#define BARE_RI(name, result)                                      \
    ZEND_FUNCTION(name)                                            \
    {                                                              \
        zval *r;                                                   \
        zend_long i;                                               \
        ARGS(2, 2) Z_PARAM_RESOURCE(r) Z_PARAM_LONG(i) END;        \
        FETCH(r);                                                  \
        result;                                                    \
    }
BARE_RI(bare_ri, RETURN_TRUE)
BARE_RI(bare_ri_float, RETURN_DOUBLE((double) i))
BARE_RI(bare_ri_long, RETURN_LONG(i))
BARE_RI(bare_ri_array, doubles(return_value))

static void handles(zval *out, zval *r)
{
    array_init_size(out, (uint32_t) shape_count);
    zend_hash_real_init_packed(Z_ARRVAL_P(out));
    ZEND_HASH_FILL_PACKED(Z_ARRVAL_P(out)) {
        for (zend_long k = 0; k < shape_count; k++) {
            Z_ADDREF_P(r);
            ZEND_HASH_FILL_SET(r);
            ZEND_HASH_FILL_NEXT();
        }
    } ZEND_HASH_FILL_END();
}

/* ($r, ?$i): a string the library would fill (renders, reads), an array of handles (unqueue). */
#define BARE_R_OPTIONAL_I(name, result)                                                         \
    ZEND_FUNCTION(name)                                                                         \
    {                                                                                           \
        zval *r;                                                                                \
        zend_long i = 0;                                                                        \
        bool none = true;                                                                       \
        ARGS(1, 2) Z_PARAM_RESOURCE(r) Z_PARAM_OPTIONAL Z_PARAM_LONG_OR_NULL(i, none) END;      \
        FETCH(r);                                                                               \
        result;                                                                                 \
    }
BARE_R_OPTIONAL_I(bare_ri_bytes, allocated_string(return_value))
BARE_R_OPTIONAL_I(bare_ri_handles, handles(return_value, r))

/* bare_riz($r, $i, $value): set gain with a float, set position with an array of 3. */
ZEND_FUNCTION(bare_riz)
{
    zval *r, *value;
    zend_long i;
    ARGS(3, 3) Z_PARAM_RESOURCE(r) Z_PARAM_LONG(i) Z_PARAM_ZVAL(value) END;
    FETCH(r);
    volatile double sink = Z_TYPE_P(value) == IS_DOUBLE ? Z_DVAL_P(value) : 0;
    (void) sink;
    RETURN_TRUE;
}

ZEND_FUNCTION(bare_rri)
{
    zval *r, *r2;
    zend_long i;
    ARGS(3, 3) Z_PARAM_RESOURCE(r) Z_PARAM_RESOURCE(r2) Z_PARAM_LONG(i) END;
    FETCH(r);
    FETCH(r2);
    RETURN_TRUE;
}

/* bare_rs(?$r, $s): extension present, a preset by name, a write of bytes. */
ZEND_FUNCTION(bare_rs)
{
    zval *r;
    zend_string *s;
    ARGS(2, 2) Z_PARAM_RESOURCE_OR_NULL(r) Z_PARAM_STR(s) END;
    if (r) FETCH(r);
    RETURN_BOOL(ZSTR_LEN(s) > 0);
}

/* bare_rr_variadic($r, $r2, ...$more): queue. */
ZEND_FUNCTION(bare_rr_variadic)
{
    zval *r, *r2, *more;
    uint32_t count = 0;
    ARGS(2, -1) Z_PARAM_RESOURCE(r) Z_PARAM_ZVAL(r2) Z_PARAM_VARIADIC('*', more, count) END;
    FETCH(r);
    if (Z_TYPE_P(r2) != IS_RESOURCE) RETURN_FALSE;
    FETCH(r2);
    for (uint32_t k = 0; k < count; k++) {
        if (Z_TYPE(more[k]) != IS_RESOURCE) RETURN_FALSE;
        FETCH(&more[k]);
    }
    RETURN_TRUE;
}

ZEND_FUNCTION(bare_ra)
{
    zval *r;
    HashTable *a = NULL;
    ARGS(1, 2) Z_PARAM_RESOURCE(r) Z_PARAM_OPTIONAL Z_PARAM_ARRAY_HT(a) END;
    FETCH(r);
    RETURN_BOOL(!a || zend_hash_num_elements(a) < 64);
}

/* A file by name, as any built-in that takes one reaches it: a PHP stream, which honours
 * the script's wrappers and open_basedir. What is read or written through it is not. */
static php_stream *open_file(zval *z, const char *mode)
{
    return Z_TYPE_P(z) == IS_STRING ? php_stream_open_wrapper(Z_STRVAL_P(z), mode, REPORT_ERRORS, NULL) : NULL;
}

static zend_resource *file_handle(php_stream *stream)
{
    php_stream **kept = emalloc(sizeof *kept);
    *kept = stream;
    return zend_register_resource(kept, le_bare);
}

ZEND_FUNCTION(bare_rzb)
{
    zval *r, *z;
    bool b = false;
    ARGS(2, 3) Z_PARAM_RESOURCE(r) Z_PARAM_ZVAL(z) Z_PARAM_OPTIONAL Z_PARAM_BOOL(b) END;
    FETCH(r);
    php_stream *stream = open_file(z, "rb");
    if (stream) php_stream_close(stream);
    RETURN_BOOL(stream != NULL);
}

/* bare_risi($r, $i, $s, $i2): load data. */
ZEND_FUNCTION(bare_risi)
{
    zval *r;
    zend_long i, i2;
    zend_string *s;
    ARGS(4, 4) Z_PARAM_RESOURCE(r) Z_PARAM_LONG(i) Z_PARAM_STR(s) Z_PARAM_LONG(i2) END;
    FETCH(r);
    RETURN_BOOL(ZSTR_LEN(s) > 0);
}

/* bare_strings(?$i): a list of names. */
ZEND_FUNCTION(bare_strings)
{
    zend_long i = 0;
    ARGS(0, 1) Z_PARAM_OPTIONAL Z_PARAM_LONG(i) END;
    strings(return_value);
}

/* bare_p_long($name), bare_rp(?$r, $name): a name the library reads as a C string, so
 * refused with a NUL inside. */
ZEND_FUNCTION(bare_p_long)
{
    char *s;
    size_t len;
    ARGS(1, 1) Z_PARAM_PATH(s, len) END;
    RETURN_LONG((zend_long) len);
}

ZEND_FUNCTION(bare_rp)
{
    zval *r;
    char *s;
    size_t len;
    ARGS(2, 2) Z_PARAM_RESOURCE_OR_NULL(r) Z_PARAM_PATH(s, len) END;
    if (r) FETCH(r);
    RETURN_BOOL(len > 0);
}

/* (?$r, $i): a device's value, or the library's without one. */
#define BARE_NI(name, result)                                              \
    ZEND_FUNCTION(name)                                                    \
    {                                                                      \
        zval *r;                                                           \
        zend_long i;                                                       \
        ARGS(2, 2) Z_PARAM_RESOURCE_OR_NULL(r) Z_PARAM_LONG(i) END;        \
        if (r) FETCH(r);                                                   \
        result;                                                            \
    }
BARE_NI(bare_ni_long, RETURN_LONG(i))
BARE_NI(bare_ni_string, copied_string(return_value))

/* bare_i_string($i, ?$r): a message for a code. */
ZEND_FUNCTION(bare_i_string)
{
    zend_long i;
    zval *r = NULL;
    ARGS(1, 2) Z_PARAM_LONG(i) Z_PARAM_OPTIONAL Z_PARAM_RESOURCE_OR_NULL(r) END;
    if (r) FETCH(r);
    copied_string(return_value);
}

/* bare_i_float($i, ?$i2): a value of the world or the listener. */
ZEND_FUNCTION(bare_i_float)
{
    zend_long i, i2 = 0;
    bool none = true;
    ARGS(1, 2) Z_PARAM_LONG(i) Z_PARAM_OPTIONAL Z_PARAM_LONG_OR_NULL(i2, none) END;
    RETURN_DOUBLE((double) i);
}

ZEND_FUNCTION(bare_i_array)
{
    zend_long i;
    ARGS(1, 1) Z_PARAM_LONG(i) END;
    doubles(return_value);
}

ZEND_FUNCTION(bare_iz)
{
    zend_long i;
    zval *value;
    ARGS(2, 2) Z_PARAM_LONG(i) Z_PARAM_ZVAL(value) END;
    volatile double sink = Z_TYPE_P(value) == IS_DOUBLE ? Z_DVAL_P(value) : 0;
    (void) sink;
    RETURN_TRUE;
}

/* bare_create(), bare_close($r): create and destroy. */
ZEND_FUNCTION(bare_create)
{
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_RES(file_handle(NULL));
}

/* bare_create_ra($r, $attributes): a context. */
ZEND_FUNCTION(bare_create_ra)
{
    zval *r;
    HashTable *a = NULL;
    ARGS(1, 2) Z_PARAM_RESOURCE(r) Z_PARAM_OPTIONAL Z_PARAM_ARRAY_HT(a) END;
    FETCH(r);
    RETURN_RES(file_handle(NULL));
}

/* bare_create_zb($file, $float): a decoder; bare_create_zsi($file, $type, $frequency, ...): an encoder. */
ZEND_FUNCTION(bare_create_zb)
{
    zval *z;
    bool b = false;
    ARGS(1, 2) Z_PARAM_ZVAL(z) Z_PARAM_OPTIONAL Z_PARAM_BOOL(b) END;
    RETURN_RES(file_handle(open_file(z, "rb")));
}

ZEND_FUNCTION(bare_create_zsi)
{
    zval *z;
    zend_string *s;
    zend_long frequency, channels = 2, type = 0;
    HashTable *options = NULL;
    ARGS(3, 6) Z_PARAM_ZVAL(z) Z_PARAM_STR(s) Z_PARAM_LONG(frequency) Z_PARAM_OPTIONAL
        Z_PARAM_LONG(channels) Z_PARAM_LONG(type) Z_PARAM_ARRAY_HT(options) END;
    RETURN_RES(file_handle(open_file(z, "w+b")));
}

ZEND_FUNCTION(bare_close)
{
    zval *r;
    ARGS(1, 1) Z_PARAM_RESOURCE(r) END;
    FETCH(r);
    zend_list_close(Z_RES_P(r));
    RETURN_TRUE;
}

/* A call between the measured loops, where callgrind is told to write its counts. */
ZEND_FUNCTION(bare_mark)
{
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_TRUE;
}

static void bare_dtor(zend_resource *res)
{
    php_stream **kept = res->ptr;
    if (kept) {
        if (*kept) php_stream_close(*kept);
        efree(kept);
    }
}

ZEND_BEGIN_ARG_INFO_EX(arginfo_any, 0, 0, 0)
    ZEND_ARG_VARIADIC_INFO(0, args)
ZEND_END_ARG_INFO()

#define BARE(name) ZEND_FE(name, arginfo_any)
static const zend_function_entry bare_functions[] = {
    BARE(bare_shape) BARE(bare_r) BARE(bare_r_long) BARE(bare_r_strings) BARE(bare_r_info) BARE(bare_long)
    BARE(bare_b) BARE(bare_ri) BARE(bare_ri_float) BARE(bare_ri_long) BARE(bare_ri_array)
    BARE(bare_ri_bytes) BARE(bare_ri_handles) BARE(bare_riz) BARE(bare_rri) BARE(bare_rs) BARE(bare_rr_variadic)
    BARE(bare_ra) BARE(bare_rzb) BARE(bare_risi) BARE(bare_strings) BARE(bare_p_long) BARE(bare_rp) BARE(bare_ni_long) BARE(bare_ni_string) BARE(bare_i_string)
    BARE(bare_i_float) BARE(bare_i_array) BARE(bare_iz) BARE(bare_create) BARE(bare_create_ra)
    BARE(bare_create_zb) BARE(bare_create_zsi) BARE(bare_close) BARE(bare_mark)
    ZEND_FE_END
};

static PHP_MINIT_FUNCTION(sondrix_bare)
{
    le_bare = zend_register_list_destructors_ex(bare_dtor, NULL, bare_name, module_number);
    memset(text, 'a', sizeof text);
    return SUCCESS;
}

zend_module_entry sondrix_bare_module_entry = {
    STANDARD_MODULE_HEADER, "sondrix_bare", bare_functions, PHP_MINIT(sondrix_bare), NULL, NULL, NULL, NULL,
    "1", STANDARD_MODULE_PROPERTIES
};

ZEND_GET_MODULE(sondrix_bare)
