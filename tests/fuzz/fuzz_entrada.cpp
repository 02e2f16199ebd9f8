// The entry check against a second, independent reading of the same forms:
// both must accept the same texts with the same values, and refuse the rest.
#include "SysUtils.h"

#include "LecturaEntrada.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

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
