// Colours, fonts, pen and brush styles, and pictures loaded from files.
#pragma once

#include "SysUtils.h"

#include <cstdint>
#include <memory>
#include <string>

// 0x00RRGGBB for a fixed colour. A system colour (clWindowText, clMenuText)
// has the top bit set and is looked up in the application's palette: by a
// shape each time it is drawn, by a label and by the window once, when the
// label is made or the window is given its font.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0x0000FF;
constexpr TColor clOlive = 0x808000;
constexpr TColor clSkyBlue = 0xA6CAF0;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clMaroon = 0x800000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0x00FFFF;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clWindowText = 0x80000001;
constexpr TColor clMenuText = 0x80000002;

enum class TPenStyle { psSolid, psDot, psDashDot };
enum class TBrushStyle { bsSolid, bsDiagCross };

struct TFont {
    std::string Name = "Tahoma";
    int Height = 11;  // character height in pixels
    bool Bold = false;
    bool Italic = false;
    TColor Color = clWindowText;
};

// A file that cannot be opened.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file whose contents the picture reader rejects.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// The picture file a window about to be made shows first, read and decoded
// ahead where the backend decodes pictures apart from the program (the
// page, while the program goes on making the window), so that its first
// load finds the picture ready; elsewhere, nothing. It changes nothing the
// user sees: the load reads the file and tells what is wrong with it.
void AnticipaImagen(const std::string& FileName);

class TImage;
// The decoded picture, as the backend in use holds it.
struct TGrafico;

// The picture shown by an image box.
class TPicture {
public:
    explicit TPicture(TImage* Caja);
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Reads the named file afresh on every call, by its name relative to the
    // current directory at the moment of the call; ".ico" selects the icon
    // reader. Of an icon holding several images, the one that best fits the
    // box is shown. On failure the box keeps its previous picture: a file
    // that cannot be opened throws EFOpenError, one the reader rejects
    // EInvalidGraphic (ArchivoIcono.h has their messages and bounds).
    void LoadFromFile(const std::string& FileName);

    // The screen's density changed (the window moved to another screen, the
    // browser's zoom): the picture shown comes again from the image of its
    // file that a load would choose now, when that is another. Nothing is
    // told: a file that can no longer be read, or whose pictures are no
    // longer the ones shown, leaves the picture as it is.
    void EligeOtraVez();

    bool Empty() const;
    // The name of the file shown, as it was given; empty while none is.
    const std::string& FileName() const { return NombreDeArchivo; }
    const TGrafico& Grafico() const { return *Decodificado; }
    // The size the picture takes on screen, in logical pixels.
    int Width() const { return AnchoLogico; }
    int Height() const { return AltoLogico; }

private:
    TImage* Caja;
    std::unique_ptr<TGrafico> Decodificado;
    std::string NombreDeArchivo;
    int AnchoLogico = 0;
    int AltoLogico = 0;
    int AnchoElegido = 0;  // of the icon's image shown
    int AltoElegido = 0;
};
