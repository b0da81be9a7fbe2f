#include "src/module/handles.h"

int le_device, le_context, le_buffer, le_source;

// Destructors give the object back and report nothing: the entry is gone whatever the
// library makes of the request.
void device_dtor(zend_resource *res)
{
    if (auto *device = static_cast<ALCdevice *>(res->ptr)) {
        alcCloseDevice(device);
    }
}

void context_dtor(zend_resource *res)
{
    if (auto *context = static_cast<ALCcontext *>(res->ptr)) {
        alcDestroyContext(context);
    }
}

void buffer_dtor(zend_resource *res)
{
    if (auto *cell = static_cast<ALuint *>(res->ptr)) {
        alDeleteBuffers(1, cell);
        efree(cell);
    }
}

void source_dtor(zend_resource *res)
{
    if (auto *cell = static_cast<ALuint *>(res->ptr)) {
        alDeleteSources(1, cell);
        efree(cell);
    }
}

zend_result register_handle_types(int module_number)
{
    struct Type {
        int *id;
        rsrc_dtor_func_t dtor;
        const char *name;
    };
    static const Type types[] = {
        {&le_device, device_dtor, sondrix::device_type_name},
        {&le_context, context_dtor, sondrix::context_type_name},
        {&le_buffer, buffer_dtor, sondrix::buffer_type_name},
        {&le_source, source_dtor, sondrix::source_type_name},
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
