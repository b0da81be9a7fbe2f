// Filters: made of a type, set and read through the funnel, released.
#include "src/effect/typed.h"

using namespace sondrix;

// Binds the script's filter functions to templates fixed at compile time to the filter kind, its
// properties or its handle.
ZEND_FUNCTION(sondrix_filter_create)
{
    // Stands when the script passes no type; typed_create refuses one outside filter_types before
    // allocating.
    zend_long type = AL_FILTER_LOWPASS;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(type)
    ZEND_PARSE_PARAMETERS_END();
    typed_create<filter_kind>(type, return_value);
}

ZEND_FUNCTION(sondrix_filter_set)
{
    property_set<FilterProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_filter_get)
{
    property_get<FilterProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_filter_destroy)
{
    act_on_handle<FilterHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
