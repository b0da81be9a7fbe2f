// The library's effects extension (EFX), looked up by name at first use. Effects and
// filters belong to a device, effect slots to a context, like buffers and sources.
#ifndef SONDRIX_EFX_H
#define SONDRIX_EFX_H

#include "src/core/common.h"
#include "src/core/owners.h"
#include <AL/efx.h>
#include <atomic>

namespace sondrix {

struct EfxCalls {
    LPALGENEFFECTS gen_effects;
    LPALDELETEEFFECTS delete_effects;
    LPALEFFECTI effecti;
    LPALEFFECTF effectf;
    LPALEFFECTFV effectfv;
    LPALGETEFFECTI get_effecti;
    LPALGETEFFECTF get_effectf;
    LPALGETEFFECTFV get_effectfv;
    LPALGENFILTERS gen_filters;
    LPALDELETEFILTERS delete_filters;
    LPALFILTERI filteri;
    LPALFILTERF filterf;
    LPALGETFILTERI get_filteri;
    LPALGETFILTERF get_filterf;
    LPALGENAUXILIARYEFFECTSLOTS gen_slots;
    LPALDELETEAUXILIARYEFFECTSLOTS delete_slots;
    LPALAUXILIARYEFFECTSLOTI sloti;
    LPALAUXILIARYEFFECTSLOTF slotf;
    LPALGETAUXILIARYEFFECTSLOTI get_sloti;
    LPALGETAUXILIARYEFFECTSLOTF get_slotf;
};

extern SONDRIX_LOCAL EfxCalls efx_table;
// 0 not looked up, 1 present, -1 missing; set after the table, read before it, so that a
// thread that sees 1 sees the table whole.
extern SONDRIX_LOCAL std::atomic<signed char> efx_state;
const EfxCalls *efx_look_up();

// The entry points, or null where the library has none; looked up at the first call.
inline const EfxCalls *efx()
{
    return EXPECTED(efx_state.load(std::memory_order_acquire) > 0) ? &efx_table : efx_look_up();
}

// The entry points for an object the library made: they were looked up to make it.
inline const EfxCalls *efx_made() { return &efx_table; }

// Whether the device offers the extension, asked of the library once a device; known
// inline after.
bool efx_asked(DeviceOwner *device);
inline bool efx_on(DeviceOwner *device) { return EXPECTED(device->efx > 0) || efx_asked(device); }

}  // namespace sondrix

#endif
