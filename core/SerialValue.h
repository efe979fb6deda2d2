#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The database null value: a slot that is present but holds nothing.
struct SerialNull {
    bool operator==(const SerialNull&) const = default;
};

struct SerialValue;
using SerialList = std::vector<SerialValue>;

// A value of any kind the serializer meets at run time, picked apart by its exact kind.
// std::monostate is "no value" (also the empty result of a read).
struct SerialValue {
    using Kind = std::variant<std::monostate, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t,
                              uint32_t, int64_t, uint64_t, float, double, char16_t, std::string,
                              SerialNull, SerialList>;
    Kind v;

    SerialValue() = default;
    template <typename T>
    SerialValue(T x) : v(std::move(x)) {}
    SerialValue(const char* s) : v(std::string(s)) {}

    bool operator==(const SerialValue&) const = default;
};
