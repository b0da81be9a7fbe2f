#include "src/effect/efx.h"

namespace sondrix {

EfxCalls efx_table{};
signed char efx_state = 0;

namespace {

template <typename F>
void look_up(F &out, const char *name)
{
    out = reinterpret_cast<F>(alGetProcAddress(name));
}

}  // namespace

const EfxCalls *efx_look_up()
{
    EfxCalls &calls = efx_table;
    signed char &state = efx_state;
    if (state == 0) {
        look_up(calls.gen_effects, "alGenEffects");
        look_up(calls.delete_effects, "alDeleteEffects");
        look_up(calls.effecti, "alEffecti");
        look_up(calls.effectf, "alEffectf");
        look_up(calls.effectfv, "alEffectfv");
        look_up(calls.get_effecti, "alGetEffecti");
        look_up(calls.get_effectf, "alGetEffectf");
        look_up(calls.get_effectfv, "alGetEffectfv");
        look_up(calls.gen_filters, "alGenFilters");
        look_up(calls.delete_filters, "alDeleteFilters");
        look_up(calls.filteri, "alFilteri");
        look_up(calls.filterf, "alFilterf");
        look_up(calls.get_filteri, "alGetFilteri");
        look_up(calls.get_filterf, "alGetFilterf");
        look_up(calls.gen_slots, "alGenAuxiliaryEffectSlots");
        look_up(calls.delete_slots, "alDeleteAuxiliaryEffectSlots");
        look_up(calls.sloti, "alAuxiliaryEffectSloti");
        look_up(calls.slotf, "alAuxiliaryEffectSlotf");
        look_up(calls.get_sloti, "alGetAuxiliaryEffectSloti");
        look_up(calls.get_slotf, "alGetAuxiliaryEffectSlotf");
        void *all[] = {
            reinterpret_cast<void *>(calls.gen_effects), reinterpret_cast<void *>(calls.delete_effects),
            reinterpret_cast<void *>(calls.effecti), reinterpret_cast<void *>(calls.effectf),
            reinterpret_cast<void *>(calls.effectfv), reinterpret_cast<void *>(calls.get_effecti),
            reinterpret_cast<void *>(calls.get_effectf), reinterpret_cast<void *>(calls.get_effectfv),
            reinterpret_cast<void *>(calls.gen_filters), reinterpret_cast<void *>(calls.delete_filters),
            reinterpret_cast<void *>(calls.filteri), reinterpret_cast<void *>(calls.filterf),
            reinterpret_cast<void *>(calls.get_filteri), reinterpret_cast<void *>(calls.get_filterf),
            reinterpret_cast<void *>(calls.gen_slots), reinterpret_cast<void *>(calls.delete_slots),
            reinterpret_cast<void *>(calls.sloti), reinterpret_cast<void *>(calls.slotf),
            reinterpret_cast<void *>(calls.get_sloti), reinterpret_cast<void *>(calls.get_slotf),
        };
        state = 1;
        for (void *p : all) {
            if (!p) {
                state = -1;
            }
        }
    }
    return state > 0 ? &calls : nullptr;
}

bool efx_on(ALCdevice *device)
{
    return efx() && alcIsExtensionPresent(device, "ALC_EXT_EFX");
}

}  // namespace sondrix
