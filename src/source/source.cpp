#include "src/module/handles.h"

using namespace sondrix;

ZEND_FUNCTION(sondrix_source_create)
{
    create_named<Source, alGenSources>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_play)
{
    act_on_handle<Source, alSourcePlay>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_pause)
{
    act_on_handle<Source, alSourcePause>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_stop)
{
    act_on_handle<Source, alSourceStop>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_rewind)
{
    act_on_handle<Source, alSourceRewind>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_destroy)
{
    act_on_handle<Source, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
