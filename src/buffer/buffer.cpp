// Buffers: made, filled, asked, released; and given back to the library once neither
// the script nor a source uses them.
#include "src/buffer/buffer.h"
#include "src/buffer/formats.h"
#include <climits>

int le_buffer;

using namespace sondrix;

namespace {

void give_back_buffer(Holdable *object)
{
    auto *buffer = static_cast<Buffer *>(object);
    give_back(buffer->owner, alDeleteBuffers, buffer->name);
    drop(buffer->owner);
    efree(buffer);
}

// A buffer that a source still plays stays in the library until the last source lets go.
void buffer_dtor(zend_resource *res)
{
    if (auto *buffer = static_cast<Buffer *>(res->ptr)) {
        end_held(buffer, give_back_buffer);
    }
}

}  // namespace

void sondrix::adopt(Buffer *buffer)
{
    buffer->owner = buffer->name && current_device() ? current_device() : &no_device;
    buffer->holds = 0;
    buffer->ended = false;
    buffer->give_back = give_back_buffer;
    retain(buffer->owner);
}

zend_result sondrix::register_buffer_type(int module_number)
{
    return BufferHandle::register_type(buffer_dtor, module_number);
}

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
    if (reach(buffer->owner, [&] { alGetBufferi(buffer->name, static_cast<ALenum>(property), &value); }) !=
        Outcome::ok) {
        RETURN_FALSE;
    }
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
    if (reach(buffer->owner, [&] {
            alBufferData(buffer->name, static_cast<ALenum>(format), ZSTR_VAL(data),
                         static_cast<ALsizei>(ZSTR_LEN(data)), static_cast<ALsizei>(frequency));
        }) != Outcome::ok) {
        RETURN_FALSE;
    }
    RETURN_TRUE;
}

ZEND_FUNCTION(sondrix_buffer_destroy)
{
    act_on_handle<BufferHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
