// Effect slots: where an effect renders for the sources that send to it. A slot belongs to
// the context current when it was made; a source that sends to it holds it.
#include "src/effect/efx.h"
#include "src/module/convert.h"
#include "src/module/extensions.h"
#include "src/module/property_table.h"

using namespace sondrix;

namespace {

using K = PropertyKind;

constexpr PropertyTable<AL_EFFECTSLOT_EFFECT, AL_EFFECTSLOT_AUXILIARY_SEND_AUTO> slot_properties{
    {AL_EFFECTSLOT_EFFECT, K::handle},  // set only: the slot copies the effect
    {AL_EFFECTSLOT_GAIN, K::floating},
    {AL_EFFECTSLOT_AUXILIARY_SEND_AUTO, K::integer},
};

}  // namespace

ZEND_FUNCTION(sondrix_slot_create)
{
    ZEND_PARSE_PARAMETERS_NONE();

    if (current && !efx_on(current->device->al)) {
        warn_unsupported();
        RETURN_FALSE;
    }
    auto *slot = static_cast<Slot *>(emalloc(sizeof(Slot)));
    slot->name = 0;
    if (current) {
        efx()->gen_slots(1, &slot->name);
    }
    adopt(slot);
    RETURN_RES(SlotHandle::wrap(slot));
}

ZEND_FUNCTION(sondrix_slot_set)
{
    zval *handle, *value;
    zend_long property;
    Slot *slot = parse_handle_int_value<SlotHandle>(execute_data, handle, property, value);
    if (UNEXPECTED(!slot)) {
        RETURN_THROWS();
    }
    ALenum code = static_cast<ALenum>(property);
    switch (slot_properties.find(property).kind) {
    case K::handle: {
        Effect *effect;  // null empties the slot
        if (!handle_or_null<EffectHandle>(value, "", effect)) {
            RETURN_THROWS();
        }
        if (effect && reachable(slot->owner) && effect->owner != slot->owner->device) {
            warn("Effect belongs to another device.");
            RETURN_FALSE;
        }
        ALint name = effect ? static_cast<ALint>(effect->name) : 0;
        within(slot->owner, [&] { efx()->sloti(slot->name, code, name); });
        RETURN_TRUE;
    }
    case K::integer: {
        ALint i = to_int(value);
        if (UNEXPECTED(conversion_runs_code(value)) && !(slot = SlotHandle::refetch(handle))) {
            RETURN_THROWS();
        }
        within(slot->owner, [&] { efx()->sloti(slot->name, code, i); });
        RETURN_TRUE;
    }
    case K::floating: {
        ALfloat f = to_float(value);
        if (UNEXPECTED(conversion_runs_code(value)) && !(slot = SlotHandle::refetch(handle))) {
            RETURN_THROWS();
        }
        within(slot->owner, [&] { efx()->slotf(slot->name, code, f); });
        RETURN_TRUE;
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}

ZEND_FUNCTION(sondrix_slot_get)
{
    zval *handle;
    zend_long property;
    Slot *slot = parse_handle_int<SlotHandle>(execute_data, handle, property);
    if (UNEXPECTED(!slot)) {
        RETURN_THROWS();
    }
    ALenum code = static_cast<ALenum>(property);
    switch (slot_properties.find(property).kind) {
    case K::integer: {
        ALint value = 0;
        within(slot->owner, [&] { efx()->get_sloti(slot->name, code, &value); });
        RETURN_LONG(value);
    }
    case K::floating: {
        ALfloat value = 0;
        within(slot->owner, [&] { efx()->get_slotf(slot->name, code, &value); });
        RETURN_DOUBLE(value);
    }
    default:
        warn("Invalid property.");
        RETURN_FALSE;
    }
}

ZEND_FUNCTION(sondrix_slot_destroy)
{
    act_on_handle<SlotHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
