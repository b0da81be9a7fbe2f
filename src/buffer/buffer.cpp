#include "src/module/handles.h"
#include "src/buffer/formats.h"
#include <climits>

using namespace sondrix;

ZEND_FUNCTION(sondrix_buffer_create)
{
    create_named<BufferHandle, alGenBuffers>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_buffer_get)
{
    zval *handle;
    zend_long property;
    Buffer *buffer = parse_handle_int<BufferHandle>(execute_data, handle, property);
    if (UNEXPECTED(!buffer)) {
        RETURN_THROWS();
    }
    if (property < AL_FREQUENCY || property > AL_SIZE) {
        RETURN_FALSE;
    }
    ALint value = 0;  // left as is when the library writes nothing, or the buffer is gone
    within(buffer->owner, [&] { alGetBufferi(buffer->name, static_cast<ALenum>(property), &value); });
    RETURN_LONG(value);
}

ZEND_FUNCTION(sondrix_buffer_data)
{
    zval *handle;
    zend_long format, frequency;
    zend_string *data;
    ZEND_PARSE_PARAMETERS_START(4, 4)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_LONG(format)
        Z_PARAM_STR(data)
        Z_PARAM_LONG(frequency)
    ZEND_PARSE_PARAMETERS_END();

    uint32_t frame_bytes = format_frame_bytes(format);
    if (!frame_bytes) {
        warn("Invalid format.");
        RETURN_FALSE;
    }
    if (frequency < 8000 || frequency > 48000) {
        warn("Invalid frequency.");
        RETURN_FALSE;
    }
    // The library counts bytes in a signed 32-bit size: a longer string would reach it
    // as a wrapped count and load other bytes. Part of a frame it refuses silently.
    if (ZSTR_LEN(data) == 0 || ZSTR_LEN(data) > INT_MAX || ZSTR_LEN(data) % frame_bytes) {
        warn("Invalid data length.");
        RETURN_FALSE;
    }
    Buffer *buffer = BufferHandle::fetch(handle);
    if (UNEXPECTED(!buffer)) {
        RETURN_THROWS();
    }
    // The string's own bytes: the library copies them during the call.
    within(buffer->owner, [&] {
        alBufferData(buffer->name, static_cast<ALenum>(format), ZSTR_VAL(data), static_cast<ALsizei>(ZSTR_LEN(data)),
                     static_cast<ALsizei>(frequency));
    });
    RETURN_TRUE;
}

ZEND_FUNCTION(sondrix_buffer_destroy)
{
    act_on_handle<BufferHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
