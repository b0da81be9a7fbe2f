// The four handle kinds. They differ only in type name, identifier, payload and
// destructor, so one template serves fetch, register and release for all of them.
#ifndef SONDRIX_HANDLES_H
#define SONDRIX_HANDLES_H

#include "src/module/common.h"
#include <type_traits>

// Written once at startup, only read afterwards.
extern int le_device, le_context, le_buffer, le_source;

void device_dtor(zend_resource *res);
void context_dtor(zend_resource *res);
void buffer_dtor(zend_resource *res);
void source_dtor(zend_resource *res);

zend_result register_handle_types(int module_number);

namespace sondrix {

inline constexpr char device_type_name[] = "Sondrix(Device)";
inline constexpr char context_type_name[] = "Sondrix(Context)";
inline constexpr char buffer_type_name[] = "Sondrix(Buffer)";
inline constexpr char source_type_name[] = "Sondrix(Source)";

// Payload is what the resource holds: the library's object pointer for devices and
// contexts, a name cell (one ALuint in request memory) for buffers and sources.
template <typename Payload, int &Id, const char *Name>
struct Handle {
    using payload = Payload;

    // The payload of a live handle of this kind, or nullptr once the engine has thrown
    // its TypeError naming the type (a handle of another kind, or one already ended).
    static Payload *fetch(zval *zv)
    {
        zend_resource *res = Z_RES_P(zv);
        if (EXPECTED(res->type == Id)) {
            return static_cast<Payload *>(res->ptr);
        }
        return static_cast<Payload *>(zend_fetch_resource(res, Name, Id));
    }

    static zend_resource *wrap(Payload *payload) { return zend_register_resource(payload, Id); }
};

using Device = Handle<ALCdevice, le_device, device_type_name>;
using Context = Handle<ALCcontext, le_context, context_type_name>;
using Buffer = Handle<ALuint, le_buffer, buffer_type_name>;
using Source = Handle<ALuint, le_source, source_type_name>;

// What the library takes for a payload: the object pointer itself, or the name in the cell.
inline ALCdevice *library_value(ALCdevice *device) { return device; }
inline ALCcontext *library_value(ALCcontext *context) { return context; }
inline ALuint library_value(ALuint *cell) { return *cell; }

// Ends a handle now, whatever number of script variables hold it: the destructor runs
// once, the resource is marked dead so every later fetch fails, and the variables
// stay valid. Dropping a reference instead would take one that the script owns.
inline void release(zend_resource *res) { zend_list_close(res); }

// The shape of every function that takes one handle and returns true: parse "r",
// fetch, then one action. Act either takes the resource (release) or the library value.
template <class Kind, auto Act>
inline void act_on_handle(INTERNAL_FUNCTION_PARAMETERS)
{
    zval *handle;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_RESOURCE(handle)
    ZEND_PARSE_PARAMETERS_END();

    typename Kind::payload *payload = Kind::fetch(handle);
    if (UNEXPECTED(!payload)) {
        RETURN_THROWS();
    }
    if constexpr (std::is_invocable_v<decltype(Act), zend_resource *>) {
        Act(Z_RES_P(handle));
    } else {
        Act(library_value(payload));
    }
    RETURN_TRUE;
}

// Buffers and sources: a zeroed name cell, one generated name, a new handle. Without a
// current context the library writes nothing, and the zero keeps a stray name out of
// the cell, where its destructor would delete another handle's object.
template <class Kind, auto Generate>
inline void create_named(INTERNAL_FUNCTION_PARAMETERS)
{
    ZEND_PARSE_PARAMETERS_NONE();

    ALuint *cell = static_cast<ALuint *>(emalloc(sizeof(ALuint)));
    *cell = 0;
    Generate(1, cell);
    RETURN_RES(Kind::wrap(cell));
}

}  // namespace sondrix

#endif
