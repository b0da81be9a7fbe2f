// Effect slots: where an effect renders for the sources that send to it. A slot belongs
// to the context current when it was made; a source that sends to it holds it.
#ifndef SONDRIX_SLOT_H
#define SONDRIX_SLOT_H

#include "src/core/handle.h"
#include "src/core/holds.h"
#include "src/core/owners.h"

extern SONDRIX_LOCAL int le_slot;

namespace sondrix {

inline constexpr char slot_type_name[] = "Sondrix(EffectSlot)";

// Name 0 and no_context when no context was current: the library made nothing.
struct Slot : Holdable {
    ALuint name;
    ContextOwner *owner;
};

using SlotHandle = Handle<Slot, le_slot, slot_type_name>;

zend_result register_slot_type(int module_number);

}  // namespace sondrix

#endif
