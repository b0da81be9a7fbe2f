// Effect slots: made in the current context, set and read through the funnel, released.
// The library cannot delete a slot safely while its context lives (a device update reads
// the hole it leaves), so a released slot is emptied and its name kept for the context's
// next slot; the library frees them all with the context.
#include "src/effect/slot.h"
#include "src/effect/effect.h"
#include "src/device/device.h"
#include "src/core/extensions.h"
#include "src/core/properties.h"

int le_slot;

using namespace sondrix;

namespace {

using K = PropertyType;

enum : uint8_t { slot_effect = 1 };

constexpr PropertyTable<AL_EFFECTSLOT_EFFECT, AL_EFFECTSLOT_AUXILIARY_SEND_AUTO> slot_properties{
    {AL_EFFECTSLOT_EFFECT, K::none, 1, Access::write, slot_effect},  // the slot copies the effect
    {AL_EFFECTSLOT_GAIN, K::floating},
    {AL_EFFECTSLOT_AUXILIARY_SEND_AUTO, K::integer},
};

void keep_name(Context *context, ALuint name)
{
    if (context->spare_count == context->spare_room) {
        uint32_t room = context->spare_room ? 2 * context->spare_room : 4;
        context->spare_slots = static_cast<ALuint *>(safe_erealloc(context->spare_slots, room, sizeof(ALuint), 0));
        context->spare_room = room;
    }
    context->spare_slots[context->spare_count++] = name;
}

// As a new slot is: no effect, full gain, sends adjusted automatically.
void give_back_slot(Holdable *object)
{
    auto *slot = static_cast<Slot *>(object);
    if (slot->owner->al) {
        const EfxCalls *calls = efx();
        within(slot->owner, [&] {
            calls->sloti(slot->name, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
            calls->slotf(slot->name, AL_EFFECTSLOT_GAIN, 1.0f);
            calls->sloti(slot->name, AL_EFFECTSLOT_AUXILIARY_SEND_AUTO, AL_TRUE);
        });
        keep_name(context_record(slot->owner), slot->name);
    }
    drop(slot->owner);
    efree(slot);
}

// A slot that a source sends to stays until the last send lets go.
void slot_dtor(zend_resource *res)
{
    if (auto *slot = static_cast<Slot *>(res->ptr)) {
        end_held(slot, give_back_slot);
    }
}

// A name for a new slot of the current context: a kept one, or one the library makes (0
// where it cannot).
ALuint new_slot_name(Context *context)
{
    if (context->spare_count) {
        return context->spare_slots[--context->spare_count];
    }
    ALuint name = 0;
    efx()->gen_slots(1, &name);
    return name;
}

void set_slot_effect(Slot *slot, zval *value, zval *return_value)
{
    Effect *effect;  // null empties the slot
    Outcome outcome = handle_or_null<EffectHandle>(value, "", effect);
    if (outcome != Outcome::ok) {
        SONDRIX_RETURN_FAILED(outcome);
    }
    if (effect && reachable(slot->owner) && effect->owner != slot->owner->device) {
        warn("Effect belongs to another device.");
        RETURN_FALSE;
    }
    ALint name = effect ? static_cast<ALint>(effect->name) : 0;
    within(slot->owner, [&] { efx_made()->sloti(slot->name, AL_EFFECTSLOT_EFFECT, name); });
    RETURN_TRUE;
}

struct SlotProperties {
    using Record = Slot;
    using Handle = SlotHandle;
    static constexpr uint32_t vector_room = 0;

    [[gnu::always_inline]] static Property find(const Slot *, zend_long code) { return slot_properties.find(code); }
    template <class Call>
    [[gnu::always_inline]] static Outcome reach(Slot *slot, Call &&call)
    {
        return sondrix::reach(slot->owner, call);
    }
    static void seti(Slot *s, ALenum code, ALint v) { efx_made()->sloti(s->name, code, v); }
    static void setf(Slot *s, ALenum code, ALfloat v) { efx_made()->slotf(s->name, code, v); }
    static void geti(Slot *s, ALenum code, ALint *v) { efx_made()->get_sloti(s->name, code, v); }
    static void getf(Slot *s, ALenum code, ALfloat *v) { efx_made()->get_slotf(s->name, code, v); }
    static void special(Slot *slot, zval *, ALenum, Property, zval *value, zval *return_value)
    {
        set_slot_effect(slot, value, return_value);
    }
};

}  // namespace

zend_result sondrix::register_slot_type(int module_number)
{
    return SlotHandle::register_type(slot_dtor, module_number);
}

ZEND_FUNCTION(sondrix_slot_create)
{
    ZEND_PARSE_PARAMETERS_NONE();

    ContextOwner *current = current_context();
    if (current && !efx_on(current->device)) {
        warn_unsupported();
        RETURN_FALSE;
    }
    use_script_context();
    ALuint name = current ? new_slot_name(context_record(current)) : 0;
    if (current && UNEXPECTED(!name)) {
        warn("Unable to create effect slot.");
        RETURN_FALSE;
    }
    auto *slot = static_cast<Slot *>(emalloc(sizeof(Slot)));
    slot->name = name;
    slot->owner = current ? current : &no_context;
    slot->holds = 0;
    slot->ended = false;
    slot->give_back = give_back_slot;
    retain(slot->owner);
    RETURN_RES(SlotHandle::wrap(slot));
}

ZEND_FUNCTION(sondrix_slot_set)
{
    property_set<SlotProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_slot_get)
{
    property_get<SlotProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_slot_destroy)
{
    act_on_handle<SlotHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
