// What one object keeps of another while it uses it: a source holds the buffers it plays
// and the effect slots it sends to. Each hold keeps a reference to the held object's
// resource, so a handle that the script dropped lives on, and counts on the object's
// record, so a handle that the script ended keeps its library object until the last hold
// goes. The held object says itself how it is given back.
#ifndef SONDRIX_HOLDS_H
#define SONDRIX_HOLDS_H

#include "src/core/common.h"
#include <cstdint>

namespace sondrix {

// The part of a record that holds count on.
struct Holdable {
    uint32_t holds;  // once for each time attached, queued or sent to
    bool ended;      // the script's handle has ended; the record lives on while held
    void (*give_back)(Holdable *);  // to the library, and the record freed: ended and unheld
};

inline void give_back_if_unheld(Holdable *object)
{
    if (!object->holds && object->ended) {
        object->give_back(object);
    }
}

// The handle's end: the object goes back now, or with its last hold. Its room passes its
// own give_back, called directly.
template <class Record>
inline void end_held(Record *object, void (*give_back)(Holdable *))
{
    object->ended = true;
    if (!object->holds) {
        give_back(object);
    }
}

// One hold: the held resource, referenced by the hold, and its record, which outlives
// a resource that the script ended. An empty one has no resource.
struct Held {
    zend_resource *res;
    Holdable *object;
};

inline Held take_hold(zend_resource *res)
{
    auto *object = static_cast<Holdable *>(res->ptr);
    GC_ADDREF(res);
    object->holds++;
    return Held{res, object};
}

// Lets go of one hold: the object goes back once its handle has ended and nothing holds
// it; the resource once no reference is left.
void let_go(Held held);

// Holds taken off their holder, to let go of once the library no longer uses them.
struct HeldList {
    Held *items;
    uint32_t count;
};

// Lets go of every hold of the list, and frees it.
void let_go(HeldList list);

}  // namespace sondrix

#endif
