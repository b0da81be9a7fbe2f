// The listener of the current context: where the scene is heard from. It has no handle;
// its getter and setter take the funnel's path with the current context as their owner.
#include "src/core/owners.h"
#include "src/core/properties.h"
#include <AL/efx.h>

using namespace sondrix;

namespace {

using K = PropertyType;

constexpr PropertyTable<AL_POSITION, AL_ORIENTATION> listener_properties{
    {AL_POSITION, K::vector, 3},
    {AL_VELOCITY, K::vector, 3},
    {AL_GAIN, K::floating},
    {AL_ORIENTATION, K::vector, 6},  // at, then up
};

constexpr PropertyCode listener_extension_codes[] = {
    {AL_METERS_PER_UNIT, K::floating},  // the effects extension's scale of distances
};

static_assert(decltype(listener_properties)::beyond_range(listener_extension_codes));
constexpr SparseTable listener_extension_properties{listener_extension_codes};

Property find_extension_property(zend_long code)
{
    return listener_extension_properties.find(code);
}

struct Listener {};

// Without a current context the library writes nothing.
struct ListenerProperties {
    using Record = Listener;
    using Handle = void;
    static constexpr uint32_t vector_room = 6;

    [[gnu::always_inline]] static Property find(const Listener *, zend_long code)
    {
        return listener_properties.find(code, find_extension_property);
    }
    template <class Call>
    [[gnu::always_inline]] static Outcome reach(Listener *, Call &&call)
    {
        use_script_context();
        call();
        return Outcome::ok;
    }
    static void seti(Listener *, ALenum code, ALint v) { alListeneri(code, v); }
    static void setf(Listener *, ALenum code, ALfloat v) { alListenerf(code, v); }
    static void setfv(Listener *, ALenum code, const ALfloat *v) { alListenerfv(code, v); }
    static void geti(Listener *, ALenum code, ALint *v) { alGetListeneri(code, v); }
    static void getf(Listener *, ALenum code, ALfloat *v) { alGetListenerf(code, v); }
    static void getfv(Listener *, ALenum code, ALfloat *v) { alGetListenerfv(code, v); }
};

}  // namespace

ZEND_FUNCTION(sondrix_listener_get)
{
    property_get<ListenerProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_FUNCTION(sondrix_listener_set)
{
    property_set<ListenerProperties>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}
