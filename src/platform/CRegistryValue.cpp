/*
 * Lays out a typed value as plain bytes, by its type.
 */
#include "CRegistryValue.h"

std::vector<uint8_t> CRegistryValue::RawBytes() const
{
    switch (GetType()) {
    case Type::Integer: {
        uint32_t value = AsInteger();
        // Shifting makes the order independent of the machine's: 0x12345678 gives 78 56 34 12.
        return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    }
    case Type::String: {
        std::vector<uint8_t> bytes(AsString().begin(), AsString().end());
        bytes.push_back(0);
        return bytes;
    }
    case Type::Binary:
        return AsBinary();
    }
    return {};
}
