// The effects extension's entry points, looked up all or none at the first use.
#include "src/effect/efx.h"
#include "src/core/extensions.h"
#include <type_traits>

namespace sondrix {

// Fills one process-wide table with the EFX functions, found by name, and publishes the outcome in
// efx_state. The table counts only while that state is 1, since a failed look-up can leave it
// partly filled.
EfxCalls efx_table{};
std::atomic<signed char> efx_state{0};

const EfxCalls *efx_look_up()
{
    if (efx_state.load(std::memory_order_acquire) == 0) {
        bool found = true;
        // The cast takes its type from the field passed, so a name must match its field's
        // signature. One null turns found false for good, though the remaining names are still
        // looked up.
        auto look_up = [&found](auto &out, const char *name) {
            out = reinterpret_cast<std::remove_reference_t<decltype(out)>>(alGetProcAddress(name));
            found = found && out;
        };
        EfxCalls &c = efx_table;
        look_up(c.gen_effects, "alGenEffects");
        look_up(c.delete_effects, "alDeleteEffects");
        look_up(c.effecti, "alEffecti");
        look_up(c.effectf, "alEffectf");
        look_up(c.effectfv, "alEffectfv");
        look_up(c.get_effecti, "alGetEffecti");
        look_up(c.get_effectf, "alGetEffectf");
        look_up(c.get_effectfv, "alGetEffectfv");
        look_up(c.gen_filters, "alGenFilters");
        look_up(c.delete_filters, "alDeleteFilters");
        look_up(c.filteri, "alFilteri");
        look_up(c.filterf, "alFilterf");
        look_up(c.get_filteri, "alGetFilteri");
        look_up(c.get_filterf, "alGetFilterf");
        look_up(c.gen_slots, "alGenAuxiliaryEffectSlots");
        look_up(c.delete_slots, "alDeleteAuxiliaryEffectSlots");
        look_up(c.sloti, "alAuxiliaryEffectSloti");
        look_up(c.slotf, "alAuxiliaryEffectSlotf");
        look_up(c.get_sloti, "alGetAuxiliaryEffectSloti");
        look_up(c.get_slotf, "alGetAuxiliaryEffectSlotf");
        // With 19 of the 20 names found this stores -1, and as only 0 starts a look-up, later
        // calls return null without trying again.
        efx_state.store(found ? 1 : -1, std::memory_order_release);  // all or nothing
    }
    return efx_state.load(std::memory_order_acquire) > 0 ? &efx_table : nullptr;
}

bool efx_asked(DeviceOwner *device)
{
    // Without the entry points the device is not asked, and device->efx stays as it was.
    return efx() && device_has(device->al, "ALC_EXT_EFX", &device->efx);
}

}  // namespace sondrix
