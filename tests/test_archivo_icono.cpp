// The plain C++ rules of the platform layer that every backend shares: how
// an icon file's directory is read, how a box's text is broken into lines
// and how a path is shown in a message.
#include "ArchivoIcono.h"
#include "Dialogos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An icon file's header and one directory record per image, each image's
// data (Bytes of them) placed from Desde; the file is Tamano bytes long.
struct TRegistro {
    unsigned char Ancho, Alto;
    std::uint32_t Bytes, Desde;
};

std::string Icono(const std::vector<TRegistro>& Registros, std::size_t Tamano)
{
    std::string f(Tamano, '\0');
    f[2] = 1;
    f[4] = char(Registros.size());
    const auto Pon32 = [&](std::size_t i, std::uint32_t v) {
        for (int b = 0; b < 4; ++b)
            f[i + std::size_t(b)] = char(v >> (8 * b));
    };
    for (std::size_t i = 0; i < Registros.size(); ++i) {
        const std::size_t r = 6 + 16 * i;
        f[r] = char(Registros[i].Ancho);
        f[r + 1] = char(Registros[i].Alto);
        Pon32(r + 8, Registros[i].Bytes);
        Pon32(r + 12, Registros[i].Desde);
    }
    return f;
}

std::vector<TEntradaIcono> Lee(const std::string& f)
{
    return ImagenesPosibles(reinterpret_cast<const unsigned char*>(f.data()), f.size());
}

TEST(DirectorioDeIcono, AnImageThatEndsAtTheEndOfTheFileIsReadAndOneBytePastItIsNot)
{
    struct TCaso {
        const char* Que;
        std::vector<TRegistro> Registros;
        std::size_t Tamano, Leidas;
    };
    const std::vector<TCaso> Casos{
        {"ends at the file's end", {{16, 16, 100, 22}}, 122, 1},
        {"ends one byte past it", {{16, 16, 100, 22}}, 121, 0},
        {"starts inside its own record", {{16, 16, 10, 21}}, 122, 0},
        {"no data", {{16, 16, 0, 22}}, 122, 0},
        {"the second one past the end", {{16, 16, 10, 38}, {32, 32, 10, 48}}, 57, 1},
        {"both inside", {{16, 16, 10, 38}, {32, 32, 10, 48}}, 58, 2},
        {"a record cut by the file's end", {{16, 16, 1, 21}}, 21, 0},
    };
    for (const TCaso& c : Casos) {
        SCOPED_TRACE(c.Que);
        EXPECT_EQ(Lee(Icono(c.Registros, c.Tamano)).size(), c.Leidas);
    }
}

TEST(DirectorioDeIcono, EntriesGiveSizeDataAndRecordAndAZeroStandsFor256)
{
    const std::vector<TEntradaIcono> e = Lee(Icono({{0, 0, 10, 38}, {48, 0, 10, 48}}, 58));
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Ancho, 256);
    EXPECT_EQ(e[0].Alto, 256);
    EXPECT_EQ(e[0].Bytes, 10u);
    EXPECT_EQ(e[0].Desde, 38u);
    EXPECT_EQ(e[0].Registro, 6u);
    EXPECT_EQ(e[1].Ancho, 48);
    EXPECT_EQ(e[1].Alto, 256);
    EXPECT_EQ(e[1].Registro, 22u);
}

std::string Veces(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

TEST(TextoPartido, RunsLongerThanALineAreBrokenByLineBreaksAlone)
{
    struct TCaso {
        const char* Que;
        std::string Texto, Partido;
    };
    const std::string Cuarenta(40, 'x');
    const std::vector<TCaso> Casos{
        {"short words", "Un número menor a 65536", "Un número menor a 65536"},
        {"forty fit", Cuarenta + " y", Cuarenta + " y"},
        {"forty-one", Cuarenta + "z y", Cuarenta + "\nz y"},
        // Characters, not bytes: forty accented letters fit a line.
        {"multi-byte letters", Veces("á", 41), Veces("á", 40) + "\ná"},
        {"after a slash in the line's second half", std::string(30, 'a') + "/" + std::string(20, 'b'),
         std::string(30, 'a') + "/\n" + std::string(20, 'b')},
        {"a slash in the first half is not taken", std::string(10, 'a') + "/" + std::string(40, 'b'),
         std::string(10, 'a') + "/" + std::string(29, 'b') + "\n" + std::string(11, 'b')},
        // A combining accent stays with its letter.
        {"a mark at the break", Cuarenta + "\u0301" + "z", std::string(39, 'x') + "\nx\u0301z"},
        // A long run takes lines of a 25th of it: 2000 characters in 25 lines of 80.
        {"a long run", std::string(2000, '9'), Veces(std::string(80, '9') + "\n", 24) + std::string(80, '9')},
    };
    for (const TCaso& c : Casos) {
        SCOPED_TRACE(c.Que);
        EXPECT_EQ(TextoPartido(c.Texto), c.Partido);
    }
}

TEST(RutaLegible, ValidUtf8StaysAndOtherBytesShowTheirCode)
{
    EXPECT_EQ(RutaLegible("/home/maestra/Matemáticas/Blanco.ico"), "/home/maestra/Matemáticas/Blanco.ico");
    EXPECT_EQ(RutaLegible("/media/USB/lat\xe1n/Blanco.ico"), "/media/USB/lat\\xE1n/Blanco.ico");
    // Overlong, surrogate and cut sequences are no UTF-8 either.
    EXPECT_EQ(RutaLegible("\xc0\xaf|\xed\xa0\x80|\xe2\x82"), "\\xC0\\xAF|\\xED\\xA0\\x80|\\xE2\\x82");
}

} // namespace
