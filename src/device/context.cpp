// Contexts: made on a device, made current, processed and suspended, ended.
#include "src/device/device.h"
#include "src/device/attributes.h"
#include <AL/alext.h>

// Makes a device's contexts and ends them, and hands the script's calls to the library. Each
// record sits in its device's list for as long as its al is set. Either destructor may end the
// library's context, this one or the device's, and the first to do so nulls al. A handle can thus
// outlive its context, so al is tested before each use.
int le_context;

using namespace sondrix;

namespace sondrix {

// Frees the array of slot names, not the slots, which went with the library's context.
void forget_context(Context *context)
{
    if (context->spare_slots) {
        efree(context->spare_slots);
        context->spare_slots = nullptr;
    }
    context->spare_count = context->spare_room = 0;
    free_message_queue(context->events);
    context->events = nullptr;
}

}  // namespace sondrix

namespace {

void context_dtor(zend_resource *res)
{
    auto *context = static_cast<Context *>(res->ptr);
    if (!context) {
        return;
    }
    // Null once the device closed first: its list is then empty, and the walk below would run off
    // the end.
    if (context->al) {
        ContextOwner **link = &context->device->contexts;
        // No test for the list's end, as a context with al set is in it. With C, B, A and B
        // ending, link stops at C's next, which then takes A.
        while (*link != context) {
            link = &(*link)->next;
        }
        *link = context->next;
        // The library forgets a current context that it destroys, and frees its sources
        // and slots with it.
        if (current_context() == context) {
            set_current(nullptr);
        }
        forget_active(context);
        alcDestroyContext(context->al);
        context->al = nullptr;
        forget_context(context);
    }
    // Gives back the reference that creation set, whichever side ended the context.
    drop(context);
}

void make_current(Context *context)
{
    if (context->al) {
        activate(context);
        set_current(context);
    }
}

template <auto Call>
void on_context(Context *context)
{
    if (context->al) {  // once gone, its address may be another's now
        Call(context->al);
    }
}
}  // namespace

zend_result sondrix::register_context_type(int module_number)
{
    return ContextHandle::register_type(context_dtor, module_number);
}

ZEND_FUNCTION(sondrix_context_create)
{
    Device *device;
    AttributeRoom room;
    Attributes attributes;
    Outcome read = device_and_attributes(execute_data, device, room, attributes, [](Device *) { return Outcome::ok; });
    if (read != Outcome::ok) {
        SONDRIX_RETURN_FAILED(read);
    }
    ALCcontext *al = alcCreateContext(device->al, attributes.list);
    // Before the test, so that a failed creation frees the list too.
    free_attributes(attributes);
    if (UNEXPECTED(!al)) {
        warn("Unable to create context.");
        RETURN_FALSE;
    }
    auto *context = static_cast<Context *>(emalloc(sizeof(Context)));
    *context = Context{};
    context->al = al;
    context->device = device;
    context->next = device->contexts;
    context->refs = 1;
    device->contexts = context;
    // Never cleared here, even when the context ends: rendering asks only whether there ever was
    // one.
    device->had_context = true;
    retain(device);
    give_back_pending(device, context);
    device_refreshed(device);
    RETURN_RES(ContextHandle::wrap(context));
}

ZEND_FUNCTION(sondrix_context_current)
{
    act_on_handle<ContextHandle, make_current>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_process)
{
    act_on_handle<ContextHandle, on_context<alcProcessContext>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_suspend)
{
    act_on_handle<ContextHandle, on_context<alcSuspendContext>>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_context_destroy)
{
    act_on_handle<ContextHandle, release>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
