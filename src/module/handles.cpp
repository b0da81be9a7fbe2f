#include "src/module/handles.h"
#include "src/source/holds.h"
#include "src/effect/typed.h"

int le_device, le_context, le_buffer, le_source, le_capture, le_effect, le_filter, le_slot;

namespace sondrix {

Device no_device{};
Context no_context{nullptr, &no_device, nullptr, 0};
Context *current = nullptr;
Device *current_device = nullptr;

Device *new_device(ALCdevice *al)
{
    auto *device = static_cast<Device *>(emalloc(sizeof(Device)));
    *device = Device{al, nullptr, 1, false, false, 0, 0, 0, 0};
    return device;
}

void drop(Device *device)
{
    if (device != &no_device && --device->refs == 0) {
        efree(device);
    }
}

void drop(Context *context)
{
    if (context != &no_context && --context->refs == 0) {
        drop(context->device);
        efree(context);
    }
}

}  // namespace sondrix

using namespace sondrix;

namespace {

// Destructors give the object back and report nothing: the entry is gone whatever the
// library makes of the request. An object that went with its owner is not touched.
void device_dtor(zend_resource *res)
{
    auto *device = static_cast<Device *>(res->ptr);
    if (!device) {
        return;
    }
    // The library frees the device's contexts with it, and forgets the current one.
    for (Context *context = device->contexts; context; context = context->next) {
        context->al = nullptr;
    }
    device->contexts = nullptr;
    if (current_device == device) {
        set_current(nullptr);
    }
    alcCloseDevice(device->al);
    device->al = nullptr;
    drop(device);
}

void context_dtor(zend_resource *res)
{
    auto *context = static_cast<Context *>(res->ptr);
    if (!context) {
        return;
    }
    if (context->al) {
        Context **link = &context->device->contexts;
        while (*link != context) {
            link = &(*link)->next;
        }
        *link = context->next;
        // The library forgets a current context that it destroys.
        if (current == context) {
            set_current(nullptr);
        }
        alcDestroyContext(context->al);
        context->al = nullptr;
    }
    drop(context);
}

// A buffer that a source still plays stays in the library until the last source lets go.
void buffer_dtor(zend_resource *res)
{
    if (auto *buffer = static_cast<Buffer *>(res->ptr)) {
        buffer->ended = true;
        give_back_if_unheld(buffer);
    }
}

// The source goes first, so that the library no longer counts its buffers as in use.
void source_dtor(zend_resource *res)
{
    if (auto *source = static_cast<Source *>(res->ptr)) {
        within(source->owner, [source] { alDeleteSources(1, &source->name); });
        let_go(take_buffers(source));
        let_go(take_sends(source));
        drop(source->owner);
        efree(source);
    }
}

void capture_dtor(zend_resource *res)
{
    if (auto *capture = static_cast<Capture *>(res->ptr)) {
        alcCaptureCloseDevice(capture->al);
        efree(capture);
    }
}

void effect_dtor(zend_resource *res)
{
    typed_dtor(effect_kind, res);
}

void filter_dtor(zend_resource *res)
{
    typed_dtor(filter_kind, res);
}

// A slot that a source sends to stays in the library until the last send lets go.
void slot_dtor(zend_resource *res)
{
    if (auto *slot = static_cast<Slot *>(res->ptr)) {
        slot->ended = true;
        give_back_if_unheld(slot);
    }
}

}  // namespace

zend_result register_handle_types(int module_number)
{
    struct Type {
        int *id;
        rsrc_dtor_func_t dtor;
        const char *name;
    };
    static const Type types[] = {
        {&le_device, device_dtor, device_type_name},
        {&le_context, context_dtor, context_type_name},
        {&le_buffer, buffer_dtor, buffer_type_name},
        {&le_source, source_dtor, source_type_name},
        {&le_capture, capture_dtor, capture_type_name},
        {&le_effect, effect_dtor, effect_type_name},
        {&le_filter, filter_dtor, filter_type_name},
        {&le_slot, slot_dtor, slot_type_name},
    };
    // Stop at the first refusal: the types before it stay registered, the ones
    // after it are neither registered nor assigned.
    for (const Type &type : types) {
        *type.id = zend_register_list_destructors_ex(type.dtor, nullptr, type.name, module_number);
        if (*type.id == -1) {
            return FAILURE;
        }
    }
    return SUCCESS;
}
