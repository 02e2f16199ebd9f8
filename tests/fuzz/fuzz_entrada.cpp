// The entry check against a second, independent reading of the same forms:
// both must accept the same texts with the same values, and refuse the rest.
#include "SysUtils.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<std::int32_t> LecturaIndependiente(std::string_view s)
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

[[noreturn]] void Desacuerdo(const std::string& Texto, const char* Que)
{
    std::fprintf(stderr, "disagreement on \"%s\": %s\n", Texto.c_str(), Que);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Datos, std::size_t Tam)
{
    const std::string Texto(reinterpret_cast<const char*>(Datos), Tam);
    const std::optional<std::int32_t> Esperado = LecturaIndependiente(Texto);
    try {
        const std::int32_t Valor = StrToInt(Texto);
        if (!Esperado)
            Desacuerdo(Texto, "StrToInt accepts what the other reading refuses");
        if (*Esperado != Valor)
            Desacuerdo(Texto, "the two readings give different values");
    } catch (const EConvertError& e) {
        if (Esperado)
            Desacuerdo(Texto, "StrToInt refuses what the other reading accepts");
        if (e.Message != "'" + Texto + "' is not a valid integer value")
            Desacuerdo(Texto, "wrong message");
    }
    return 0;
}
