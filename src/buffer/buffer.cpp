// Buffers: made, filled, asked and set, released; and given back to the library once
// neither the script nor a source uses them.
#include "src/buffer/buffer.h"
#include "src/buffer/formats.h"
#include "src/core/properties.h"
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

using K = PropertyType;
constexpr Access read_only = Access::read;

enum : uint8_t { unpack_alignment = 1 };

constexpr PropertyTable<AL_FREQUENCY, AL_LOOP_POINTS_SOFT> buffer_properties{
    {AL_FREQUENCY, K::integer, 1, read_only},
    {AL_BITS, K::integer, 1, read_only},
    {AL_CHANNELS, K::integer, 1, read_only},
    {AL_SIZE, K::integer, 1, read_only},
    // AL_SOFT_block_alignment: frames a block, for the data given and the data read. The
    // unpack alignment is read as any int and written through its handler.
    {AL_UNPACK_BLOCK_ALIGNMENT_SOFT, K::integer, 1, read_only, unpack_alignment},
    {AL_PACK_BLOCK_ALIGNMENT_SOFT, K::integer},
    {AL_LOOP_POINTS_SOFT, K::integers, 2},  // AL_SOFT_loop_points: first and end frame
};

struct BufferProperties {
    using Record = Buffer;
    using Handle = BufferHandle;
    static constexpr uint32_t vector_room = 0;

    static Property find(const Buffer *, zend_long code) { return buffer_properties.find(code); }
    template <class Call>
    [[gnu::always_inline]] static Outcome reach(Buffer *buffer, Call &&call)
    {
        return sondrix::reach(buffer->owner, call);
    }
    static void seti(Buffer *b, ALenum code, ALint v) { alBufferi(b->name, code, v); }
    static void setf(Buffer *b, ALenum code, ALfloat v) { alBufferf(b->name, code, v); }
    static void getf(Buffer *b, ALenum code, ALfloat *v) { alGetBufferf(b->name, code, v); }
    static void geti(Buffer *b, ALenum code, ALint *v) { alGetBufferi(b->name, code, v); }
    static void setiv(Buffer *b, ALenum code, const ALint *v) { alBufferiv(b->name, code, v); }
    static void getiv(Buffer *b, ALenum code, ALint *v) { alGetBufferiv(b->name, code, v); }
    // A code the getter does not know gives false without a warning, as it always has.
    static void refused() {}
    // The alignment that the library took is kept, so that the whole-block check of the
    // data needs no call.
    static void special(Buffer *buffer, zval *handle, ALenum code, Property, zval *value, zval *return_value)
    {
        bool ran;
        ALint align = to_int(value, ran);
        if (UNEXPECTED(ran)) {
            if (UNEXPECTED(EG(exception))) {
                RETURN_THROWS();
            }
            if (UNEXPECTED(!(buffer = BufferHandle::fetch(handle)))) {
                RETURN_THROWS();
            }
        }
        if (reach(buffer, [&] {
                alBufferi(buffer->name, code, align);
                alGetBufferi(buffer->name, code, &buffer->unpack_align);
            }) != Outcome::ok) {
            RETURN_FALSE;
        }
        RETURN_TRUE;
    }
};

}  // namespace

void sondrix::adopt(Buffer *buffer)
{
    buffer->owner = buffer->name && current_device() ? current_device() : &no_device;
    buffer->unpack_align = 0;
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
    property_get<BufferProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_buffer_set)
{
    property_set<BufferProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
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

    const SampleFormat *f = find_format(format);
    if (!f) {
        warn("Invalid format.");
        RETURN_FALSE;
    }
    if (frequency < 8000 || frequency > 48000) {
        warn("Invalid frequency.");
        RETURN_FALSE;
    }
    // The library counts bytes in a signed 32-bit size: a longer string would reach it
    // as a wrapped count and load other bytes. Part of a frame, or of a block of the
    // buffer's alignment, it refuses silently.
    if (ZSTR_LEN(data) == 0 || ZSTR_LEN(data) > INT_MAX || (f->sample_bytes && ZSTR_LEN(data) % block_bytes(*f, 1))) {
        warn("Invalid data length.");
        RETURN_FALSE;
    }
    Buffer *buffer = BufferHandle::fetch(handle);
    if (UNEXPECTED(!buffer)) {
        RETURN_THROWS();
    }
    if ((!f->sample_bytes || buffer->unpack_align > 1) && ZSTR_LEN(data) % block_bytes(*f, buffer->unpack_align)) {
        warn("Invalid data length.");
        RETURN_FALSE;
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
