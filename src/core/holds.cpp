// Letting go of holds.
#include "src/core/holds.h"

namespace sondrix {

void let_go(Held held)
{
    held.object->holds--;
    give_back_if_unheld(held.object);
    // The hold's own reference. Where it was the last one, the handle ends now and its
    // destructor gives the object back, since nothing holds it any more.
    zend_list_delete(held.res);
}

void let_go(HeldList list)
{
    for (uint32_t i = 0; i < list.count; i++) {
        if (list.items[i].res) {
            let_go(list.items[i]);
        }
    }
    if (list.items) {
        efree(list.items);
    }
}

}  // namespace sondrix
