// The module entry: the functions and constants of the stub, each handle kind registered
// by its own room, and the information table.
#include "src/core/common.h"
#include "src/core/owners.h"
#include "src/device/device.h"
#include "src/buffer/buffer.h"
#include "src/source/source.h"
#include "src/capture/capture.h"
#include "src/effect/effect.h"
#include "src/effect/slot.h"
#include "src/file/decoder.h"
#include "src/file/encoder.h"
#include "src/file/file_error.h"
#include "src/core/request_end.h"
#include "src/core/newer_alext.h"
#include "src/event/events.h"
#include "ext/standard/info.h"
#include <AL/alext.h>
#include <AL/efx.h>
#include "sondrix_arginfo.h"

void sondrix::warn(const char *message)
{
    php_error_docref(nullptr, E_WARNING, "%s", message);
    sondrix::keep_file_warning(message, 0);
}

ZEND_DECLARE_MODULE_GLOBALS(sondrix)

// Each thread's globals, made in that thread: its first engine access needs the cache.
static PHP_GINIT_FUNCTION(sondrix)
{
#if defined(ZTS) && defined(COMPILE_DL_SONDRIX)
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    sondrix_globals->current = nullptr;
    sondrix_globals->current_device = nullptr;
    sondrix_globals->active = nullptr;
    sondrix_globals->active_device = nullptr;
    sondrix_globals->unfinished = nullptr;
    sondrix_globals->fatal_held = false;
    sondrix_globals->max_file_frames = 0;
    sondrix_globals->file_call = false;
    sondrix_globals->file_errno = 0;
    sondrix_globals->file_error[0] = '\0';
}

#ifdef ZTS
// A request may run in any thread, not only the one that loaded the module.
static zend_result sondrix_request_startup(int /* type */, int /* module_number */)
{
# ifdef COMPILE_DL_SONDRIX
    ZEND_TSRMLS_CACHE_UPDATE();
# endif
    return SUCCESS;
}
# define SONDRIX_RINIT sondrix_request_startup
#else
# define SONDRIX_RINIT nullptr
#endif

// Files still being written are finished while streams and output still work.
static zend_result sondrix_request_shutdown(int /* type */, int /* module_number */)
{
    sondrix::finish_request();
    SONDRIX_G(fatal_held) = false;  // one met while files were finished has ended the request
    SONDRIX_G(file_call) = false;
    SONDRIX_G(file_error)[0] = '\0';
    return SUCCESS;
}

// A count of frames, 0 for none: a negative one is refused, as ini_set() then says.
static ZEND_INI_MH(update_frame_limit)
{
    zend_long frames = ZEND_STRTOL(ZSTR_VAL(new_value), nullptr, 10);
    if (frames < 0) {
        return FAILURE;
    }
    return OnUpdateLong(entry, new_value, mh_arg1, mh_arg2, mh_arg3, stage);
}

PHP_INI_BEGIN()
    STD_PHP_INI_ENTRY("sondrix.max_file_frames", "0", PHP_INI_ALL, update_frame_limit, max_file_frames,
                      zend_sondrix_globals, sondrix_globals)
PHP_INI_END()

static zend_result sondrix_startup(int type, int module_number)
{
#if defined(ZTS) && defined(COMPILE_DL_SONDRIX)
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    sondrix::look_up_switch_context();
    sondrix::look_up_stream_types();
    register_sondrix_symbols(module_number);
    REGISTER_INI_ENTRIES();
    // Stop at the first refusal: the types before it stay registered.
    using Register = zend_result (*)(int);
    static constexpr Register kinds[] = {
        sondrix::register_device_type, sondrix::register_context_type, sondrix::register_buffer_type,
        sondrix::register_source_type, sondrix::register_capture_type, sondrix::register_effect_types,
        sondrix::register_slot_type, sondrix::register_decoder_type, sondrix::register_encoder_type,
    };
    for (Register register_kind : kinds) {
        if (register_kind(module_number) == FAILURE) {
            return FAILURE;
        }
    }
    return SUCCESS;
}

static zend_result sondrix_shutdown(int type, int module_number)
{
    sondrix::end_system_events();
    UNREGISTER_INI_ENTRIES();
    return SUCCESS;
}

static void sondrix_info(zend_module_entry * /* module */)
{
    php_info_print_table_start();
    php_info_print_table_row(2, "Sondrix Extension", "enabled");
    php_info_print_table_row(2, "Version", PHP_SONDRIX_VERSION);
    php_info_print_table_row(2, "Can load WAV?", "Yes");
    php_info_print_table_row(2, "Can Stream?", "Yes");
    php_info_print_table_end();
}

zend_module_entry sondrix_module_entry = {
    STANDARD_MODULE_HEADER,
    "Sondrix functions",
    ext_functions,
    sondrix_startup,
    sondrix_shutdown,
    SONDRIX_RINIT,
    sondrix_request_shutdown,
    sondrix_info,
    PHP_SONDRIX_VERSION,
    PHP_MODULE_GLOBALS(sondrix),
    PHP_GINIT(sondrix),
    nullptr,  // globals' end: nothing to free
    nullptr,  // post deactivate
    STANDARD_MODULE_PROPERTIES_EX,
};

#ifdef COMPILE_DL_SONDRIX
# ifdef ZTS
ZEND_TSRMLS_CACHE_DEFINE()
# endif
ZEND_GET_MODULE(sondrix)
#endif
