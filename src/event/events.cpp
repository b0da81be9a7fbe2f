// The library's callbacks only copy into a queue (src/core/message_queue.h): they run on
// its threads, where no script code and no engine call may run.
#include "src/event/events.h"
#include "src/core/message_queue.h"
#include "src/core/newer_alext.h"
#include "src/device/device.h"
#include "src/source/source.h"
#include <atomic>

using namespace sondrix;

namespace {

// Runs on a library thread; the queue is the pointer sondrix_events gave at registration, so each
// context's events land in its own queue and wait there for sondrix_events_read.
void AL_APIENTRY on_event(ALenum type, ALuint object, ALuint value, ALsizei length, const ALchar *message,
                          void *queue) noexcept
{
    // A length below 1 is posted as 0: cast straight to size_t, -1 would become the largest size
    // there is.
    post_message(static_cast<MessageQueue *>(queue), type, object, value, message, length > 0 ? static_cast<size_t>(length) : 0);
}

// One for the process: the library keeps one callback for its system events.
std::atomic<MessageQueue *> system_queue{nullptr};
// Kept from the registration so that end_system_events can clear the callback without looking it
// up again.
LPALCEVENTCALLBACKSOFT system_callback = nullptr;

void ALC_APIENTRY on_system_event(ALCenum type, ALCenum device_type, ALCdevice *, ALCsizei length,
                                  const ALCchar *message, void *queue) noexcept
{
    // The device type travels in the object field, where sondrix_device_events_read finds it;
    // value is unused here and goes as 0.
    post_message(static_cast<MessageQueue *>(queue), type, static_cast<ALuint>(device_type), 0, message,
                 length > 0 ? static_cast<size_t>(length) : 0);
}

// The int codes of an array, each one of kinds; false for any other value.
bool read_types(HashTable *types, const ALenum *kinds, size_t kind_count, ALenum *out, uint32_t &count)
{
    count = 0;
    zval *value;
    ZEND_HASH_FOREACH_VAL(types, value) {
        ZVAL_DEREF(value);
        // Numeric strings are refused too, and so is a ninth entry, even a valid or repeated one,
        // as out has room for 8. An empty array passes with count 0.
        if (Z_TYPE_P(value) != IS_LONG || count == 8) {
            return false;
        }
        bool known = false;
        for (size_t i = 0; i < kind_count; i++) {
            // Compared at the script integer's full width, before the cast below narrows it: a
            // 64-bit value that only shares its low 32 bits with a kind does not match.
            known = known || Z_LVAL_P(value) == kinds[i];
        }
        if (!known) {
            return false;
        }
        out[count++] = static_cast<ALenum>(Z_LVAL_P(value));
    } ZEND_HASH_FOREACH_END();
    return true;
}

// The arguments (array $types, bool $enable = true) of a function that turns kinds on or
// off, each of kinds: warned after "Invalid event type." for any other.
constexpr ALenum context_kinds[] = {AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT, AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT,
                                   AL_EVENT_TYPE_DISCONNECTED_SOFT};
constexpr ALenum system_kinds[] = {ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT, ALC_EVENT_TYPE_DEVICE_ADDED_SOFT,
                                   ALC_EVENT_TYPE_DEVICE_REMOVED_SOFT};

// Only the first count entries of list are set; the rest hold no value.
struct Chosen {
    ALenum list[8];
    uint32_t count;
    bool enable = true;
};

template <size_t N>
Outcome parse_kinds(zend_execute_data *execute_data, const ALenum (&kinds)[N], Chosen &chosen)
{
    HashTable *types;
    // A reference, so the parser writes into chosen itself, and its default of true stays when the
    // script leaves the argument out.
    bool &enable = chosen.enable;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ARRAY_HT(types)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(enable)
    ZEND_PARSE_PARAMETERS_END_EX(return Outcome::threw);
    if (!read_types(types, kinds, N, chosen.list, chosen.count)) {
        warn("Invalid event type.");
        return Outcome::warned;
    }
    return Outcome::ok;
}

// The script's Sondrix(Source) handles of a context, by the library's name.
void sources_of(const ContextOwner *context, HashTable *out)
{
    void *entry;
    // Walks every resource of the request, whatever its type, which is why sondrix_events_read
    // does this at most once per call, and only when a message needs it.
    ZEND_HASH_FOREACH_PTR(&EG(regular_list), entry) {
        auto *res = static_cast<zend_resource *>(entry);
        if (SourceHandle::is(res)) {
            auto *source = static_cast<Source *>(res->ptr);
            if (source->owner == context && source->name) {
                // Stored without a reference of its own: whoever hands the handle on must add one.
                zend_hash_index_update_ptr(out, source->name, res);
            }
        }
    } ZEND_HASH_FOREACH_END();
}

void add_dropped(zval *list, uint64_t dropped)
{
    zval entry;
    array_init_size(&entry, 2);
    // Type 0 marks the entry as a count of lost messages, as no event kind has that value.
    add_assoc_long(&entry, "type", 0);
    add_assoc_long(&entry, "dropped", static_cast<zend_long>(dropped));
    add_next_index_zval(list, &entry);
}

}  // namespace

void sondrix::end_system_events()
{
    // The exchange takes the queue out in one step, so a second call finds null and does nothing.
    if (MessageQueue *queue = system_queue.exchange(nullptr)) {
        // Cleared before the queue is freed, as on_system_event would otherwise post into freed
        // memory.
        system_callback(nullptr, nullptr);
        free_message_queue(queue);
    }
}

ZEND_FUNCTION(sondrix_events)
{
    Chosen chosen;
    if (Outcome parsed = parse_kinds(execute_data, context_kinds, chosen); parsed != Outcome::ok) {
        SONDRIX_RETURN_FAILED(parsed);
    }
    ContextOwner *owner = current_context();
    if (!owner) {
        warn("No current context.");
        RETURN_FALSE;
    }
    use_script_context();
    auto control = alIsExtensionPresent("AL_SOFT_events")
                       ? reinterpret_cast<LPALEVENTCONTROLSOFT>(alGetProcAddress("alEventControlSOFT"))
                       : nullptr;
    auto callback = reinterpret_cast<LPALEVENTCALLBACKSOFT>(alGetProcAddress("alEventCallbackSOFT"));
    if (!control || !callback) {
        warn_unsupported();
        RETURN_FALSE;
    }
    Context *context = context_record(owner);
    // Made on a context's first request, even one that turns kinds off, and kept: later calls only
    // change which kinds are reported.
    if (!context->events) {
        if (!(context->events = new_message_queue())) {
            zend_throw_error(nullptr, "Out of memory");
            RETURN_THROWS();
        }
        // Registered before control turns any kind on, so the first event already has a queue to
        // go to.
        callback(on_event, context->events);
    }
    control(static_cast<ALsizei>(chosen.count), chosen.list, chosen.enable ? AL_TRUE : AL_FALSE);
    RETURN_TRUE;
}

ZEND_FUNCTION(sondrix_events_read)
{
    zval *handle = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_RESOURCE_OR_NULL(handle)
    ZEND_PARSE_PARAMETERS_END();

    // The current context serves when no handle, or null, is given.
    ContextOwner *owner = current_context();
    if (handle && !(owner = ContextHandle::fetch(handle))) {
        RETURN_THROWS();
    }
    // Set before the queue is looked for, so a context that never asked for events reads as an
    // empty array, not as false.
    array_init(return_value);
    MessageQueue *queue = owner && owner->al ? context_record(owner)->events : nullptr;
    if (!queue) {
        return;
    }
    // Goes in ahead of the messages: with 3 lost, the list starts with type 0, dropped 3.
    if (uint64_t dropped = take_dropped(queue)) {
        add_dropped(return_value, dropped);
    }
    HashTable sources;
    bool mapped = false;
    Message message;
    while (take_message(queue, message)) {
        zval entry, source;
        // Stays null for a disconnect, which concerns no source, and for a source whose handle the
        // script no longer has.
        ZVAL_NULL(&source);
        if (message.type != AL_EVENT_TYPE_DISCONNECTED_SOFT) {
            if (!mapped) {
                // No destructor is given, so destroying the table leaves the handles' reference
                // counts alone.
                zend_hash_init(&sources, 8, nullptr, nullptr, 0);
                sources_of(owner, &sources);
                mapped = true;
            }
            if (auto *res = static_cast<zend_resource *>(zend_hash_index_find_ptr(&sources, message.object))) {
                // The returned array holds this reference; without it, freeing the array would
                // take away one that belongs to the script.
                GC_ADDREF(res);
                ZVAL_RES(&source, res);
            }
        }
        array_init_size(&entry, 4);
        add_assoc_long(&entry, "type", message.type);
        add_assoc_zval(&entry, "source", &source);
        add_assoc_long(&entry, "value", static_cast<zend_long>(message.value));
        add_assoc_stringl(&entry, "message", message.text, message.length);
        add_next_index_zval(return_value, &entry);
    }
    // The table is initialized only when some message needed it, so it may be destroyed only then.
    if (mapped) {
        zend_hash_destroy(&sources);
    }
}

ZEND_FUNCTION(sondrix_device_events)
{
    Chosen chosen;
    if (Outcome parsed = parse_kinds(execute_data, system_kinds, chosen); parsed != Outcome::ok) {
        SONDRIX_RETURN_FAILED(parsed);
    }
    // Asked with no device, since these events belong to the whole process.
    auto control = alcIsExtensionPresent(nullptr, "ALC_SOFT_system_events")
                       ? reinterpret_cast<LPALCEVENTCONTROLSOFT>(alcGetProcAddress(nullptr, "alcEventControlSOFT"))
                       : nullptr;
    auto callback = reinterpret_cast<LPALCEVENTCALLBACKSOFT>(alcGetProcAddress(nullptr, "alcEventCallbackSOFT"));
    if (!control || !callback) {
        warn_unsupported();
        RETURN_FALSE;
    }
    if (!system_queue.load()) {
        MessageQueue *queue = new_message_queue();
        // The value the exchange below expects: it succeeds only while no queue is set.
        MessageQueue *none = nullptr;
        if (!queue) {
            zend_throw_error(nullptr, "Out of memory");
            RETURN_THROWS();
        }
        // Of several threads that get here at once, one stores its queue and registers the
        // callback; the others go on to use that queue.
        if (system_queue.compare_exchange_strong(none, queue)) {
            system_callback = callback;
            callback(on_system_event, queue);
        } else {
            free_message_queue(queue);  // another thread's request made it first
        }
    }
    // The library refuses kinds its backend cannot report.
    if (!control(static_cast<ALCsizei>(chosen.count), chosen.list, chosen.enable ? ALC_TRUE : ALC_FALSE)) {
        warn_unsupported();
        RETURN_FALSE;
    }
    RETURN_TRUE;
}

ZEND_FUNCTION(sondrix_device_events_read)
{
    ZEND_PARSE_PARAMETERS_NONE();
    array_init(return_value);
    // One queue serves the process, so a message read here is gone for every other reader.
    MessageQueue *queue = system_queue.load();
    if (!queue) {
        return;
    }
    if (uint64_t dropped = take_dropped(queue)) {
        add_dropped(return_value, dropped);
    }
    Message message;
    while (take_message(queue, message)) {
        zval entry;
        array_init_size(&entry, 3);
        add_assoc_long(&entry, "type", message.type);
        // The device type that on_system_event put in the object field, not a handle.
        add_assoc_long(&entry, "device", static_cast<zend_long>(message.object));
        add_assoc_stringl(&entry, "message", message.text, message.length);
        add_next_index_zval(return_value, &entry);
    }
}
