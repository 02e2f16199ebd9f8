// A reading of the entry written apart from the program's (SysUtils), for
// tests to predict with: the same forms accepted, found another way.
//
// Accepted: leading spaces, one optional "+" or "-", then decimal digits
// within the signed 32-bit range, or hexadecimal digits (either case) after
// "$", "x", "X", "0x" or "0X", at most eight of them significant, taken as a
// 32-bit pattern. Nothing else, and nothing after the digits.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

inline std::optional<std::int32_t> LecturaIndependiente(std::string_view s)
{
    const std::size_t Inicio = s.find_first_not_of(' ');
    if (Inicio == std::string_view::npos)
        return std::nullopt;
    s.remove_prefix(Inicio);
    bool Negativo = false;
    if (s.front() == '+' || s.front() == '-') {
        Negativo = s.front() == '-';
        s.remove_prefix(1);
    }
    bool Hex = false;
    for (const std::string_view Prefijo : {"0x", "0X", "$", "x", "X"})
        if (s.substr(0, Prefijo.size()) == Prefijo) {
            s.remove_prefix(Prefijo.size());
            Hex = true;
            break;
        }
    if (s.empty())
        return std::nullopt;

    if (Hex) {
        const std::size_t PrimeraCifra = s.find_first_not_of('0');
        const std::string_view Significativas = PrimeraCifra == std::string_view::npos ? "" : s.substr(PrimeraCifra);
        if (Significativas.size() > 8)
            return std::nullopt;
        std::uint32_t v = 0;
        if (!Significativas.empty()) {
            const auto [p, ec] = std::from_chars(Significativas.data(), Significativas.data() + Significativas.size(), v, 16);
            if (ec != std::errc() || p != Significativas.data() + Significativas.size())
                return std::nullopt;
        }
        return static_cast<std::int32_t>(Negativo ? 0u - v : v);
    }
    std::uint64_t v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (ec != std::errc() || p != s.data() + s.size())
        return std::nullopt;
    if (v > (Negativo ? 2147483648ull : 2147483647ull))
        return std::nullopt;
    return static_cast<std::int32_t>(Negativo ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v));
}
