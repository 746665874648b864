#pragma once
// What the fuzz targets share: splitting one input into the texts of several
// boxes, and stopping with a readable line when a property fails. Inputs that
// feed more than one text are written "first|second|...": the last field takes
// the rest of the input, "|" and all, and missing fields are empty. That keeps
// the seed files readable ("4.7|5|1") while every byte stays reachable.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace mivera::fuzz {

inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

template <std::size_t N> std::array<std::string_view, N> SplitFields(std::string_view input) {
    std::array<std::string_view, N> fields{};
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const std::size_t bar = input.find('|');
        if (bar == std::string_view::npos) {
            fields[i] = input;
            return fields;
        }
        fields[i] = input.substr(0, bar);
        input.remove_prefix(bar + 1);
    }
    fields[N - 1] = input;
    return fields;
}

// One of `count` choices from the first byte of a field; the digits "0", "1",
// ... pick the choices in order, and an empty field picks the last one.
inline std::size_t Choice(std::string_view field, std::size_t count) {
    if (field.empty())
        return count - 1;
    return static_cast<unsigned char>(field.front()) % count;
}

// abort() so that libFuzzer saves the input and the run fails.
[[noreturn]] inline void PropertyFailed(const char* property, std::string_view detail) {
    std::fprintf(stderr, "Property failed: %s\n  %.*s\n", property, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void Require(bool holds, const char* property, std::string_view detail = {}) {
    if (!holds)
        PropertyFailed(property, detail);
}

} // namespace mivera::fuzz
