// Which entry texts are whole numbers, and which value they give.
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cctype>
#include <optional>
#include <string>

namespace {

// The text is a std::string because one row holds a NUL inside it; the value is optional so that a
// valid zero, as "-0" gives, stays distinct from a refusal.
struct Caso {
    const char* nombre;
    std::string texto;
    std::optional<std::int32_t> valor;  // nullopt: refused
};

// Decimal rows keep to the signed 32-bit range, while hexadecimal ones give a 32-bit pattern:
// $FFFFFFFF is -1. Leading zeros do not count towards the width, so $0FFFFFFFF is still -1 but
// $100000000 is refused. In the NUL row the literal is split because "\03" would be read as one
// octal escape, and the length 4 keeps what follows the NUL.
const Caso Casos[] = {
    {"empty", "", std::nullopt},
    {"blanks only", "   ", std::nullopt},
    {"leading blank", " 12", 12},
    {"many leading blanks", "     12", 12},
    {"trailing blank", "12 ", std::nullopt},
    {"tab is not a blank", "\t12", std::nullopt},
    {"blank after sign", "- 5", std::nullopt},
    {"plus", "+7", 7},
    {"minus zero", "-0", 0},
    {"lone minus", "-", std::nullopt},
    {"lone plus", "+", std::nullopt},
    {"two signs", "+-1", std::nullopt},
    {"decimal point", "1.5", std::nullopt},
    {"leading zeros", "000012", 12},
    {"int max", "2147483647", 2147483647},
    {"int max + 1", "2147483648", std::nullopt},
    {"int min", "-2147483648", INT32_MIN},
    {"int min - 1", "-2147483649", std::nullopt},
    {"huge decimal", "99999999999999999999", std::nullopt},
    {"dollar hex", "$FF", 255},
    {"lower case hex", "$ff", 255},
    {"0x hex", "0x10", 16},
    {"0X hex", "0X10", 16},
    {"x hex", "x1F", 31},
    {"X hex", "X1f", 31},
    {"signed hex", "-$10", -16},
    {"blank then hex", "  $10", 16},
    {"eight hex digits", "$7FFFFFFF", 2147483647},
    {"hex pattern -1", "$FFFFFFFF", -1},
    {"hex pattern int min", "$80000000", INT32_MIN},
    {"nine hex digits", "$100000000", std::nullopt},
    {"nine digits with leading zero", "$0FFFFFFFF", -1},
    {"many leading zeros in hex", "0x0000000000001", 1},
    {"bare 0x", "0x", std::nullopt},
    {"bare dollar", "$", std::nullopt},
    {"bare x", "x", std::nullopt},
    {"double prefix", "0x$1", std::nullopt},
    {"hex letter without prefix", "1F", std::nullopt},
    {"zero then x", "00x1", std::nullopt},
    {"hex junk after digits", "$1G", std::nullopt},
    {"arabic-indic digits", "\xd9\xa1\xd9\xa2", std::nullopt},
    {"fullwidth digits", "\xef\xbc\x91\xef\xbc\x92", std::nullopt},
    {"superscript digit", "\xc2\xb9", std::nullopt},
    {"embedded NUL", std::string("12\0" "3", 4), std::nullopt},
    {"long run of zeros", std::string(100000, '0') + "7", 7},
    {"long garbage", std::string(100000, 'a'), std::nullopt},
};

// GoogleTest finds this overload by argument-dependent lookup and shows a row by its name instead
// of its raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class LecturaDeEntero : public ::testing::TestWithParam<Caso> {};

TEST_P(LecturaDeEntero, AcceptsExactlyTheDocumentedForms)
{
    const Caso& c = GetParam();
    if (c.valor) {
        EXPECT_EQ(StrToInt(c.texto), *c.valor);
    } else {
        // Catching by hand lets the message be compared too; ADD_FAILURE runs only when nothing
        // was thrown.
        try {
            StrToInt(c.texto);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + c.texto + "' is not a valid integer value");
        }
    }
    // TryStrToInt must accept and refuse the same texts as StrToInt; only its verdict is compared,
    // not v.
    std::int32_t v = 12345;
    EXPECT_EQ(TryStrToInt(c.texto, v), c.valor.has_value());
}

// GoogleTest needs these names unique and made of letters, digits and underscores: "int max + 1"
// becomes int_max___1, so names differing only in punctuation would clash.
std::string NombreDeCaso(const ::testing::TestParamInfo<Caso>& info)
{
    std::string n;
    for (const char ch : std::string(info.param.nombre))
        n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Textos, LecturaDeEntero, ::testing::ValuesIn(Casos), NombreDeCaso);

TEST(MensajeDeError, KeepsTheTextLiterally)
{
    // Format directives in the entry are part of the message, never interpreted.
    for (const std::string texto : {"%s", "%n%n%n", "%x%d", "50% más", "{}"}) {
        try {
            StrToInt(texto);
            ADD_FAILURE() << texto;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + texto + "' is not a valid integer value");
        }
    }
}

TEST(IntToStr, WritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(65535), "65535");
    EXPECT_EQ(IntToStr(-5), "-5");
    // The edge case: the magnitude 2147483648 does not fit in a signed 32-bit integer, so negating
    // before writing the digits would overflow.
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

} // namespace
