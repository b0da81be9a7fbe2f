// Property codes indexed, not scanned: a dense constexpr table over [Lo, Hi] that
// a getter and its setter share. A code is recognised by its value alone.
#ifndef SONDRIX_PROPERTY_TABLE_H
#define SONDRIX_PROPERTY_TABLE_H

#include "src/module/common.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace sondrix {

enum class PropertyKind : uint8_t { none, integer, floating, vector, looping, buffer, boolean, string, render_format, handle, send };

struct PropertySlot {
    PropertyKind kind = PropertyKind::none;
    uint8_t count = 0;      // floats in a vector
    bool settable = false;  // the getter's codes that the setter refuses are false
};

struct Property {
    ALenum code;
    PropertyKind kind;
    uint8_t count = 1;
    bool settable = true;
};

template <ALenum Lo, ALenum Hi>
class PropertyTable {
public:
    constexpr PropertyTable(std::initializer_list<Property> properties)
    {
        for (const Property &p : properties) {
            slots_[p.code - Lo] = PropertySlot{p.kind, p.count, p.settable};
        }
    }

    constexpr PropertySlot find(zend_long code) const
    {
        zend_ulong i = static_cast<zend_ulong>(code) - static_cast<zend_ulong>(Lo);
        return i < slots_.size() ? slots_[i] : PropertySlot{};
    }

private:
    std::array<PropertySlot, Hi - Lo + 1> slots_{};
};

// Codes spread too widely for an index (the library's device and world queries): a
// short list, scanned. For calls that are not on a hot path.
template <size_t N>
constexpr PropertySlot find_property(const Property (&table)[N], zend_long code)
{
    for (const Property &p : table) {
        if (p.code == code) {
            return PropertySlot{p.kind, p.count, p.settable};
        }
    }
    return PropertySlot{};
}

}  // namespace sondrix

#endif
