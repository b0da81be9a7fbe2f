// The one template of every handle kind. Kinds differ only in type name, identifier,
// record and destructor, so fetch, wrap and release are written once; each kind's room
// declares its alias and registers its type.
#ifndef SONDRIX_HANDLE_H
#define SONDRIX_HANDLE_H

#include "src/core/common.h"
#include "src/core/owners.h"
#include <type_traits>

namespace sondrix {

// Record is what the resource holds, in request memory, owned by the handle. Id is the
// resource type, written once at startup and only read afterwards.
template <typename Record, int &Id, const char *Name>
struct Handle {
    using record = Record;
    static constexpr const char *name = Name;

    // The record of a live handle of this kind, or nullptr once the engine has thrown
    // its TypeError naming the type (a handle of another kind, or one already ended).
    static Record *fetch(zval *zv)
    {
        zend_resource *res = Z_RES_P(zv);
        if (EXPECTED(res->type == Id)) {
            auto *record = static_cast<Record *>(res->ptr);
            if (!record) {
                __builtin_unreachable();  // every handle is made with its record; an ended one has type -1
            }
            return record;
        }
        return static_cast<Record *>(zend_fetch_resource(res, Name, Id));
    }

    // The same after script code may have run since the first fetch (a conversion's
    // warning reaching an error handler): nullptr when that code threw, or ended the
    // handle, which is then the engine's TypeError.
    static Record *refetch(zval *zv)
    {
        if (UNEXPECTED(EG(exception))) {
            return nullptr;
        }
        return fetch(zv);
    }

    static zend_resource *wrap(Record *record) { return zend_register_resource(record, Id); }

    static bool is(const zend_resource *res) { return res->type == Id; }

    static zend_result register_type(rsrc_dtor_func_t dtor, int module_number)
    {
        Id = zend_register_list_destructors_ex(dtor, nullptr, Name, module_number);
        return Id == -1 ? FAILURE : SUCCESS;
    }
};

// Ends a handle now, whatever number of script variables hold it: the destructor runs
// once, the resource is marked dead so every later fetch fails, and the variables
// stay valid. Dropping a reference instead would take one that the script owns.
inline void release(zend_resource *res) { zend_list_close(res); }

// The shape of a function of one handle: parse it and fetch. The record, or null once the
// engine has thrown.
template <class Kind>
inline typename Kind::record *parse_handle(zend_execute_data *execute_data, zval *&handle)
{
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_RESOURCE(handle)
    ZEND_PARSE_PARAMETERS_END_EX(return nullptr);
    return Kind::fetch(handle);
}

// The shape of every function that takes one handle and returns true: parse "r",
// fetch, then one action. Act takes either the resource (release) or the record.
template <class Kind, auto Act>
inline void act_on_handle(INTERNAL_FUNCTION_PARAMETERS)
{
    zval *handle;
    typename Kind::record *record = parse_handle<Kind>(execute_data, handle);
    if (UNEXPECTED(!record)) {
        RETURN_THROWS();
    }
    if constexpr (std::is_invocable_v<decltype(Act), zend_resource *>) {
        Act(Z_RES_P(handle));
    } else {
        Act(record);
    }
    RETURN_TRUE;
}

// The shape of a handle's getters: parse (handle, int) and fetch. The record, or null
// once the engine has thrown.
template <class Kind>
inline typename Kind::record *parse_handle_int(zend_execute_data *execute_data, zval *&handle, zend_long &number)
{
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE(handle)
        Z_PARAM_LONG(number)
    ZEND_PARSE_PARAMETERS_END_EX(return nullptr);
    return Kind::fetch(handle);
}

// A setter's value that is a handle of this kind or null: ok with the record (nullptr for
// null), threw once the engine has thrown its TypeError. The value is the setter's third
// argument; part names the element of an array it stands in, or is "".
template <class Kind>
inline Outcome handle_or_null(zval *value, const char *part, typename Kind::record *&out)
{
    out = nullptr;
    if (Z_TYPE_P(value) == IS_NULL) {
        return Outcome::ok;
    }
    if (UNEXPECTED(Z_TYPE_P(value) != IS_RESOURCE)) {
        zend_argument_type_error(3, "%smust be of type %s resource or null, %s given", part, Kind::name,
                                 zend_zval_type_name(value));
        return Outcome::threw;
    }
    return (out = Kind::fetch(value)) ? Outcome::ok : Outcome::threw;
}

// Kinds whose library objects are made by a glGen-like call (buffers, sources): a zeroed
// name, one generated name, a new handle. Without a current context the library writes
// nothing, and the zero keeps a stray name out of the record. The room's adopt() sets the
// owner and the rest of the record.
template <class Kind, auto Generate>
inline void create_named(INTERNAL_FUNCTION_PARAMETERS)
{
    ZEND_PARSE_PARAMETERS_NONE();

    auto *record = static_cast<typename Kind::record *>(emalloc(sizeof(typename Kind::record)));
    record->name = 0;
    use_script_context();
    Generate(1, &record->name);
    adopt(record);
    RETURN_RES(Kind::wrap(record));
}

}  // namespace sondrix

#endif
