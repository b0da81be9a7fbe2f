/* The engine's floor for the benchmark: built-ins that parse the same arguments as the
 * module's functions, fetch the resource the same way, and then do nothing. What they
 * cost is what any PHP call of that shape costs. */
#ifdef HAVE_CONFIG_H
# include "config.h"
#endif
#include "php.h"

static int le_bare;
static const char bare_name[] = "Bare";

static void *fetch(zval *zv)
{
    zend_resource *res = Z_RES_P(zv);
    return EXPECTED(res->type == le_bare) ? res->ptr : zend_fetch_resource(res, bare_name, le_bare);
}

/* bare_r($r): play, stop. */
ZEND_FUNCTION(bare_r)
{
    zval *r;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_RESOURCE(r)
    ZEND_PARSE_PARAMETERS_END();
    if (!fetch(r)) RETURN_THROWS();
    RETURN_TRUE;
}

/* bare_ri_float($r, $i): get gain. */
ZEND_FUNCTION(bare_ri_float)
{
    zval *r;
    zend_long i;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE(r)
        Z_PARAM_LONG(i)
    ZEND_PARSE_PARAMETERS_END();
    if (!fetch(r)) RETURN_THROWS();
    RETURN_DOUBLE((double) i);
}

/* bare_ri_array($r, $i): get position, an array of 3 floats. */
ZEND_FUNCTION(bare_ri_array)
{
    zval *r;
    zend_long i;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE(r)
        Z_PARAM_LONG(i)
    ZEND_PARSE_PARAMETERS_END();
    if (!fetch(r)) RETURN_THROWS();
    array_init_size(return_value, 3);
    zend_hash_real_init_packed(Z_ARRVAL_P(return_value));
    ZEND_HASH_FILL_PACKED(Z_ARRVAL_P(return_value)) {
        for (int k = 0; k < 3; k++) {
            ZEND_HASH_FILL_SET_DOUBLE((double) i);
            ZEND_HASH_FILL_NEXT();
        }
    } ZEND_HASH_FILL_END();
}

/* bare_riz($r, $i, $value): set gain with a float, set position with an array of 3. */
ZEND_FUNCTION(bare_riz)
{
    zval *r, *value;
    zend_long i;
    ZEND_PARSE_PARAMETERS_START(3, 3)
        Z_PARAM_RESOURCE(r)
        Z_PARAM_LONG(i)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    if (!fetch(r)) RETURN_THROWS();
    volatile double sink = Z_TYPE_P(value) == IS_DOUBLE ? Z_DVAL_P(value) : 0;
    (void) sink;
    RETURN_TRUE;
}

/* bare_create(), bare_close($r): create and destroy. */
ZEND_FUNCTION(bare_create)
{
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_RES(zend_register_resource(emalloc(8), le_bare));
}

ZEND_FUNCTION(bare_close)
{
    zval *r;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_RESOURCE(r)
    ZEND_PARSE_PARAMETERS_END();
    if (!fetch(r)) RETURN_THROWS();
    zend_list_close(Z_RES_P(r));
    RETURN_TRUE;
}

static void bare_dtor(zend_resource *res)
{
    if (res->ptr) efree(res->ptr);
}

ZEND_BEGIN_ARG_INFO_EX(arginfo_r, 0, 0, 1)
    ZEND_ARG_INFO(0, r)
ZEND_END_ARG_INFO()
ZEND_BEGIN_ARG_INFO_EX(arginfo_ri, 0, 0, 2)
    ZEND_ARG_INFO(0, r)
    ZEND_ARG_INFO(0, i)
ZEND_END_ARG_INFO()
ZEND_BEGIN_ARG_INFO_EX(arginfo_riz, 0, 0, 3)
    ZEND_ARG_INFO(0, r)
    ZEND_ARG_INFO(0, i)
    ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()
ZEND_BEGIN_ARG_INFO_EX(arginfo_none, 0, 0, 0)
ZEND_END_ARG_INFO()

static const zend_function_entry bare_functions[] = {
    ZEND_FE(bare_r, arginfo_r)
    ZEND_FE(bare_ri_float, arginfo_ri)
    ZEND_FE(bare_ri_array, arginfo_ri)
    ZEND_FE(bare_riz, arginfo_riz)
    ZEND_FE(bare_create, arginfo_none)
    ZEND_FE(bare_close, arginfo_r)
    ZEND_FE_END
};

static PHP_MINIT_FUNCTION(sondrix_bare)
{
    le_bare = zend_register_list_destructors_ex(bare_dtor, NULL, bare_name, module_number);
    return SUCCESS;
}

zend_module_entry sondrix_bare_module_entry = {
    STANDARD_MODULE_HEADER, "sondrix_bare", bare_functions, PHP_MINIT(sondrix_bare), NULL, NULL, NULL, NULL,
    "1", STANDARD_MODULE_PROPERTIES
};

ZEND_GET_MODULE(sondrix_bare)
