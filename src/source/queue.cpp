// Streaming: buffers queued on a source, played in turn, taken off once processed.
#include "src/source/source.h"
#include "src/buffer/buffer.h"
#include <cstring>

using namespace sondrix;

namespace {

// Buffer names for one library call: up to 16 on the stack, more in request memory,
// given back however the call ends.
class Names {
public:
    explicit Names(uint32_t count)
        : at(count <= room_size ? room : static_cast<ALuint *>(safe_emalloc(count, sizeof(ALuint), 0))) {}
    ~Names()
    {
        if (at != room) {
            efree(at);
        }
    }
    Names(const Names &) = delete;
    Names &operator=(const Names &) = delete;
    ALuint &operator[](uint32_t i) { return at[i]; }
    ALuint *data() { return at; }

private:
    static constexpr uint32_t room_size = 16;
    ALuint room[room_size];
    ALuint *at;
};

}  // namespace

ZEND_FUNCTION(sondrix_source_queue)
{
    zval *handle, *first, *rest = nullptr;
    uint32_t rest_count = 0;
    ZEND_PARSE_PARAMETERS_START(2, -1)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_RESOURCE(first)
        Z_PARAM_VARIADIC('*', rest, rest_count)
    ZEND_PARSE_PARAMETERS_END();

    Source *source = SourceHandle::fetch(handle);
    if (UNEXPECTED(!source)) {
        RETURN_THROWS();
    }
    // Every buffer is fetched before anything is queued: one that is not a live buffer
    // is the engine's TypeError, and nothing changes.
    uint32_t count = rest_count + 1;
    auto argument = [&](uint32_t i) { return i ? &rest[i - 1] : first; };
    Names names(count);
    bool foreign = false;
    for (uint32_t i = 0; i < count; i++) {
        zval *arg = argument(i);
        Buffer *buffer = nullptr;
        if (Z_TYPE_P(arg) != IS_RESOURCE) {
            zend_argument_type_error(i + 2, "must be of type resource, %s given", zend_zval_type_name(arg));
        } else {
            buffer = BufferHandle::fetch(arg);
        }
        if (UNEXPECTED(!buffer)) {
            RETURN_THROWS();
        }
        foreign |= buffer->owner != source->owner->device;
        names[i] = buffer->name;
    }
    if (!reachable(source->owner)) {
        RETURN_TRUE;  // gone with its context
    }
    // What the source holds mirrors its queue in the library: every change of the queue
    // passes through the module, so the count before need not be asked.
    ALint before = static_cast<ALint>(source->held_count), after = -1;
    if (!foreign) {
        within(source->owner, [&] {
            alSourceQueueBuffers(source->name, static_cast<ALsizei>(count), names.data());
            alGetSourcei(source->name, AL_BUFFERS_QUEUED, &after);
        });
    }
    if (foreign) {
        warn("Buffer belongs to another device.");
        RETURN_FALSE;
    }
    // The library takes all or none: another format or rate, or a static source, it refuses.
    if (after != before + static_cast<ALint>(count)) {
        warn("Unable to queue buffers.");
        RETURN_FALSE;
    }
    for (uint32_t i = 0; i < count; i++) {
        hold(source, Z_RES_P(argument(i)));
    }
    RETURN_TRUE;
}

ZEND_FUNCTION(sondrix_source_unqueue)
{
    zval *handle;
    zend_long count = 0;
    bool all = true;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(count, all)
    ZEND_PARSE_PARAMETERS_END();

    Source *source = SourceHandle::fetch(handle);
    if (UNEXPECTED(!source)) {
        RETURN_THROWS();
    }
    if (!all && count < 0) {
        warn("Invalid count.");
        RETURN_FALSE;
    }
    ALint processed = 0;
    within(source->owner, [&] { alGetSourcei(source->name, AL_BUFFERS_PROCESSED, &processed); });
    uint32_t take = static_cast<uint32_t>(processed < 0 ? 0 : processed);
    if (!all && static_cast<zend_ulong>(count) < take) {
        take = static_cast<uint32_t>(count);
    }
    take = take < source->held_count ? take : source->held_count;
    array_init_size(return_value, take);
    if (take == 0) {
        return;
    }
    {
        Names names(take);
        within(source->owner, [&] { alSourceUnqueueBuffers(source->name, static_cast<ALsizei>(take), names.data()); });
    }
    // The oldest holds are what came off. A handle the script still has goes back to it,
    // with the hold's reference; one it ended is left out, and its buffer given back once
    // no other source holds it.
    Held *held = oldest_holds(source);
    zend_hash_real_init_packed(Z_ARRVAL_P(return_value));
    ZEND_HASH_FILL_PACKED(Z_ARRVAL_P(return_value)) {
        for (uint32_t i = 0; i < take; i++) {
            if (BufferHandle::is(held[i].res)) {
                held[i].object->holds--;
                zval handle_zv;
                ZVAL_RES(&handle_zv, held[i].res);
                ZEND_HASH_FILL_ADD(&handle_zv);
            } else {
                let_go(held[i]);
            }
        }
    } ZEND_HASH_FILL_END();
    drop_oldest_holds(source, take);
}
