/*
 * Converts text to 32-bit integers and back, and UTF-16 to UTF-8. TryStrToInt skips leading spaces
 * and one sign, then its prefix check sends the rest to ReadHex or ReadDecimal. Both must use up
 * the string to its end, so a trailing space fails, and both write Value only on success. StrToInt
 * turns a failure into EConvertError.
 */
#include "SysUtils.h"

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ReadHex(const std::string& S, std::size_t i, bool Negative, std::int32_t& Value)
{
    if (i == S.size())
        return false;
    std::uint32_t Pattern = 0;
    int Significant = 0;
    for (; i < S.size(); ++i) {
        const int d = HexDigitValue(S[i]);
        if (d < 0)
            return false;
        // Leading zeros do not count towards the eight digits that fit in 32 bits: "$0000000FF" is
        // read as 255.
        if (Significant > 0 || d != 0)
            ++Significant;
        if (Significant > 8)
            return false;
        Pattern = Pattern * 16u + static_cast<std::uint32_t>(d);
    }
    // Unsigned negation wraps, and the bits are then taken as signed: "$FFFFFFFF" and "-$1" both
    // give -1.
    if (Negative)
        Pattern = 0u - Pattern;
    Value = static_cast<std::int32_t>(Pattern);
    return true;
}

bool ReadDecimal(const std::string& S, std::size_t i, bool Negative, std::int32_t& Value)
{
    if (i == S.size())
        return false;
    // The negative side reaches one further, so "-2147483648" is accepted. Checking after each
    // digit keeps Magnitude far below the 64-bit limit, however long the text.
    const std::uint64_t Limit = Negative ? 2147483648u : 2147483647u;
    std::uint64_t Magnitude = 0;
    for (; i < S.size(); ++i) {
        const char c = S[i];
        if (c < '0' || c > '9')
            return false;
        Magnitude = Magnitude * 10u + static_cast<std::uint64_t>(c - '0');
        if (Magnitude > Limit)
            return false;
    }
    Value = static_cast<std::int32_t>(Negative ? -static_cast<std::int64_t>(Magnitude)
                                               : static_cast<std::int64_t>(Magnitude));
    return true;
}

} // namespace

bool TryStrToInt(const std::string& S, std::int32_t& Value)
{
    std::size_t i = 0;
    while (i < S.size() && S[i] == ' ')
        ++i;
    bool Negative = false;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
        Negative = S[i] == '-';
        ++i;
    }
    if (i < S.size() && (S[i] == '$' || S[i] == 'x' || S[i] == 'X'))
        return ReadHex(S, i + 1, Negative, Value);
    // A lone "0" has no second character to test and is read as decimal.
    if (i + 1 < S.size() && S[i] == '0' && (S[i + 1] == 'x' || S[i + 1] == 'X'))
        return ReadHex(S, i + 2, Negative, Value);
    return ReadDecimal(S, i, Negative, Value);
}

std::int32_t StrToInt(const std::string& S)
{
    std::int32_t Value = 0;
    if (!TryStrToInt(S, Value))
        throw EConvertError("'" + S + "' is not a valid integer value");
    return Value;
}

std::string IntToStr(std::int32_t Value)
{
    return std::to_string(Value);
}

std::string TextoDeUtf16(const char16_t* Unidades, std::size_t Cuantas)
{
    std::string r;
    r.reserve(Cuantas);
    // UTF-8's n bytes of a code: its first byte's mark and top bits, then
    // six bits a byte.
    const auto Pon = [&r](char32_t c) {
        static const unsigned char Marca[] = {0, 0, 0xC0, 0xE0, 0xF0};
        const int n = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // For 0xE9, n is 2: the first byte is 0xC0 | 3 = 0xC3, and the loop adds 0xA9.
        r += char(Marca[n] | c >> (6 * (n - 1)));
        for (int k = n - 2; k >= 0; --k)
            r += char(0x80 | (c >> (6 * k) & 0x3F));
    };
    for (std::size_t i = 0; i < Cuantas; ++i) {
        const char32_t u = Unidades[i];
        const bool Alto = u >= 0xD800 && u < 0xDC00;
        if (Alto && i + 1 < Cuantas && Unidades[i + 1] >= 0xDC00 && Unidades[i + 1] < 0xE000) {
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The extra step of i skips the second unit, already used.
            Pon(0x10000 + ((u - 0xD800) << 10) + (char32_t(Unidades[i + 1]) - 0xDC00));
            ++i;
        } else {
            Pon(u);
        }
    }
    return r;
}
