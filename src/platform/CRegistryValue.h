#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One typed registry value. Integers (REG_DWORD), texts (REG_SZ) and binary
// data (REG_BINARY) stay apart: a text "5" is not the integer 5.
class CRegistryValue {
public:
    enum class Type { Integer, String, Binary };

    CRegistryValue() : m_data(uint32_t{0}) {}
    static CRegistryValue Integer(uint32_t value) { return CRegistryValue(value); }
    static CRegistryValue String(std::string text) { return CRegistryValue(std::move(text)); }
    static CRegistryValue Binary(std::vector<uint8_t> bytes) { return CRegistryValue(std::move(bytes)); }

    Type GetType() const { return static_cast<Type>(m_data.index()); }
    uint32_t AsInteger() const { return std::get<uint32_t>(m_data); }
    const std::string& AsString() const { return std::get<std::string>(m_data); }
    const std::vector<uint8_t>& AsBinary() const { return std::get<std::vector<uint8_t>>(m_data); }

    // The value's data as the registry hands it out untyped: an integer as four
    // little-endian bytes, a text with its terminating zero, binary data as is.
    std::vector<uint8_t> RawBytes() const;

    bool operator==(const CRegistryValue& other) const = default;

private:
    using Data = std::variant<uint32_t, std::string, std::vector<uint8_t>>;
    explicit CRegistryValue(Data data) : m_data(std::move(data)) {}

    Data m_data;
};
