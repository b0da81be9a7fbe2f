#include "src/module/handles.h"

using namespace sondrix;

ZEND_FUNCTION(sondrix_source_create)
{
    create_named<SourceHandle, alGenSources>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_play)
{
    act_on_handle<SourceHandle, on_source<alSourcePlay>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_pause)
{
    act_on_handle<SourceHandle, on_source<alSourcePause>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_stop)
{
    act_on_handle<SourceHandle, on_source<alSourceStop>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_rewind)
{
    act_on_handle<SourceHandle, on_source<alSourceRewind>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_source_destroy)
{
    act_on_handle<SourceHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
