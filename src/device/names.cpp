// The library's own names: which extensions it has, the value of a name, the text of an
// error code. Names starting "AL_" are the current context's, the others a device's.
#include "src/device/device.h"
#include "src/core/convert.h"
#include <cstring>

using namespace sondrix;

namespace {

// Case-blind, as the library's own comparison (a locale-aware one costs more than the
// call), in one word: the four bytes read are the name's own, or a 3-letter prefix's and
// the name's NUL. Letters and '_' compare with the 0x20 bit set.
// Where byte i of a word read from memory lies.
constexpr unsigned byte_shift(size_t i)
{
#ifdef WORDS_BIGENDIAN
    return static_cast<unsigned>(24 - 8 * i);
#else
    return static_cast<unsigned>(8 * i);
#endif
}

template <size_t N>
constexpr uint32_t folded_word(const char (&prefix)[N])
{
    uint32_t word = 0;
    for (size_t i = 0; i < N - 1; i++) {
        word |= static_cast<uint32_t>(static_cast<uint8_t>(prefix[i] | 0x20)) << byte_shift(i);
    }
    return word;
}

template <size_t N>
constexpr uint32_t prefix_mask()
{
    uint32_t mask = 0;
    for (size_t i = 0; i < N - 1; i++) {
        mask |= uint32_t{0xff} << byte_shift(i);
    }
    return mask;
}

template <size_t N>
[[gnu::always_inline]] inline bool prefixed(const zend_string *name, const char (&prefix)[N])
{
    static_assert(N - 1 >= 3 && N - 1 <= 4, "one 32-bit word");
    if (ZSTR_LEN(name) < N - 1) {
        return false;
    }
    uint32_t word;
    memcpy(&word, ZSTR_VAL(name), 4);
    return ((word | 0x20202020u) & prefix_mask<N>()) == folded_word(prefix);
}

constexpr char context_prefix[] = "al_", device_prefix[] = "alc_";

bool context_name(const zend_string *name) { return prefixed(name, context_prefix); }

}  // namespace

ZEND_FUNCTION(sondrix_extension_present)
{
    zval *handle;
    zend_string *name;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_RESOURCE_OR_NULL(handle)
        Z_PARAM_PATH_STR(name)  // a NUL would end the name the library compares
    ZEND_PARSE_PARAMETERS_END();
    AlcDevice d;
    if (UNEXPECTED(alc_device(handle, d) != Outcome::ok)) {
        RETURN_THROWS();
    }
    if (context_name(name)) {
        use_script_context();
        RETURN_BOOL(current_context() && alIsExtensionPresent(ZSTR_VAL(name)));
    }
    RETURN_BOOL(alcIsExtensionPresent(d.al, ZSTR_VAL(name)));
}

ZEND_FUNCTION(sondrix_enum_value)
{
    zend_string *name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_PATH_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    if (prefixed(name, device_prefix)) {
        RETURN_LONG(alcGetEnumValue(nullptr, ZSTR_VAL(name)));
    }
    use_script_context();
    RETURN_LONG(alGetEnumValue(ZSTR_VAL(name)));
}

// AL and ALC codes share values (0xA001 is a bad name and a bad device), so the
// argument says which: a device's text, else the context's, else the library's.
ZEND_FUNCTION(sondrix_error_string)
{
    zend_long code;
    zval *handle = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_LONG(code)
        Z_PARAM_OPTIONAL
        Z_PARAM_RESOURCE_OR_NULL(handle)
    ZEND_PARSE_PARAMETERS_END();
    AlcDevice d;
    if (UNEXPECTED(alc_device(handle, d) != Outcome::ok)) {
        RETURN_THROWS();
    }
    // A wider code would reach the library as another, valid one: it has no text.
    if (code < INT32_MIN || code > INT32_MAX) {
        RETURN_EMPTY_STRING();
    }
    ALenum c = static_cast<ALenum>(code);
    if (!handle) {
        use_script_context();
        if (current_context()) {
            return_library_string(return_value, alGetString(c));
            return;
        }
    }
    return_library_string(return_value, alcGetString(d.al, c));
}
