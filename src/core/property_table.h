// What a property code is, looked up by its value: the type of its value, the floats of a
// vector, whether the getter, the setter or both take it, and for codes whose value is a
// handle or an array of parts, which of the kind's own setters takes it. Dense
// codes are indexed (PropertyTable), spread ones hashed (SparseTable).
#ifndef SONDRIX_PROPERTY_TABLE_H
#define SONDRIX_PROPERTY_TABLE_H

#include "src/core/common.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace sondrix {

// The library's value types, as PHP values: int, float, an array of floats, bool, string;
// and the wider ones of some extensions: an array of ints, of doubles, of 64-bit ints.
enum class PropertyType : uint8_t { none, integer, floating, vector, boolean, string, integers, doubles, integers64 };

enum class Access : uint8_t { read = 1, write = 2, both = 3 };

inline constexpr bool readable(Access a) { return static_cast<uint8_t>(a) & 1; }
inline constexpr bool writable(Access a) { return static_cast<uint8_t>(a) & 2; }

// What the getter returns and what the setter converts to: none where either refuses the
// code. A code that is none of the table's is refused by both.
struct Property {
    PropertyType get = PropertyType::none;
    PropertyType set = PropertyType::none;
    uint8_t count = 0;    // elements of an array value
    uint8_t handler = 0;  // 0, or which of the kind's own setters takes the raw value
};

// One row of a table: a code and what it is.
struct PropertyCode {
    ALenum code;
    PropertyType type;
    uint8_t count = 1;
    Access access = Access::both;
    uint8_t handler = 0;

    constexpr Property property() const
    {
        return Property{readable(access) ? type : PropertyType::none, writable(access) ? type : PropertyType::none,
                        count, handler};
    }
};

template <ALenum Lo, ALenum Hi>
class PropertyTable {
public:
    constexpr PropertyTable(std::initializer_list<PropertyCode> rows)
    {
        for (const PropertyCode &row : rows) {
            entries_[row.code - Lo] = row.property();
        }
    }

    constexpr Property find(zend_long code) const
    {
        zend_ulong i = static_cast<zend_ulong>(code) - static_cast<zend_ulong>(Lo);
        return i < entries_.size() ? entries_[i] : Property{};
    }

    // The same, with the codes beyond [Lo, Hi] (extensions' codes) looked up by beyond.
    template <class Beyond>
    [[gnu::always_inline]] Property find(zend_long code, Beyond &&beyond) const
    {
        zend_ulong i = static_cast<zend_ulong>(code) - static_cast<zend_ulong>(Lo);
        return EXPECTED(i < entries_.size()) ? entries_[i] : beyond(code);
    }

    // Whether every row of a list lies beyond [Lo, Hi], where find(code, beyond) looks.
    template <size_t N>
    static constexpr bool beyond_range(const PropertyCode (&rows)[N])
    {
        for (const PropertyCode &row : rows) {
            if (row.code >= Lo && row.code <= Hi) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<Property, Hi - Lo + 1> entries_{};
};

// Codes spread too widely for an index (extensions' codes, the library's device and world
// queries): open addressing in a table built at compile time, at most half full, so a
// lookup is a multiply and a probe or two whatever the row.
template <size_t N>
class SparseTable {
public:
    constexpr SparseTable(const PropertyCode (&rows)[N])
    {
        for (const PropertyCode &row : rows) {
            size_t i = slot(row.code);
            while (used_[i]) {
                i = (i + 1) & mask;
            }
            used_[i] = true;
            codes_[i] = row.code;
            entries_[i] = row.property();
        }
    }

    [[gnu::always_inline]] constexpr Property find(zend_long code) const
    {
        for (size_t i = slot(code); used_[i]; i = (i + 1) & mask) {
            if (codes_[i] == code) {
                return entries_[i];
            }
        }
        return Property{};
    }

private:
    static constexpr size_t bits()
    {
        size_t b = 1;
        while ((size_t{1} << b) < 2 * N) {
            b++;
        }
        return b;
    }
    static constexpr size_t size = size_t{1} << bits(), mask = size - 1;
    static constexpr size_t slot(zend_long code)
    {
        return static_cast<size_t>((static_cast<uint64_t>(code) * 0x9E3779B97F4A7C15ull) >> (64 - bits()));
    }

    std::array<bool, size> used_{};
    std::array<zend_long, size> codes_{};
    std::array<Property, size> entries_{};
};

}  // namespace sondrix

#endif
