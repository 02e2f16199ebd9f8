// The controls a window is made of: buttons, the entry field, labels, image
// boxes and shapes. Each wraps the toolkit's side of it (TNativo, defined by
// the backend in use and made by its window's, costuras/Control.h); the form
// owns the controls. Handlers attached to OnClick run through the
// application's error reporting, so no exception ever reaches the toolkit.
#pragma once

#include "Graficos.h"

#include <functional>
#include <memory>
#include <string>

class TForm;
struct TNativo;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Binds a method of the form to an event.
template <class C>
TNotifyEvent Evento(C* Objeto, void (C::*Metodo)(TObject*))
{
    return [Objeto, Metodo](TObject* Sender) { (Objeto->*Metodo)(Sender); };
}

struct TBounds {
    int Left, Top, Width, Height;
};

class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return Nombre; }

    int Left() const noexcept;
    void SetLeft(int Value);
    int Top() const noexcept;
    int Width() const noexcept;
    void SetWidth(int Value);
    int Height() const noexcept;
    bool Visible() const;
    void SetVisible(bool Value);

    // What assistive technology (a screen reader) calls the control, and what
    // it says the control shows (its value, "1, el nuevo"). The value is the
    // control's accessible description, and its accessible name carries it
    // too (NombreConValor), so that a reader that reads names only, as a
    // review of a whole row does, hears it; both follow every change.
    void SetAccessibleName(const std::string& Value);
    void SetAccessibleValue(const std::string& Value);
    const std::string& AccessibleValue() const { return ValorAccesible; }
    // The accessible name as the toolkit is given it (empty where the
    // control has none of its own and is read by its text).
    std::string AccessibleName() const;

    // The toolkit's side of the control, for the platform layer and tests.
    TNativo& Nativo() const { return *Control; }

protected:
    TControl(std::unique_ptr<TNativo> N, const std::string& Name, const TBounds& B);
    // Hands the control to its form, which owns it from then on: the last
    // step of each control's constructor, so that a constructor that throws
    // leaves the form nothing half-built.
    void EntregaA(TForm* Owner);

    std::unique_ptr<TNativo> Control;
    TForm* Forma = nullptr;  // the form it was handed to

private:
    std::string Nombre;
    std::string NombreAccesible;
    std::string ValorAccesible;
};

// The accessible name of a control called Nombre that shows Valor:
// "Posición 3: 1, el nuevo", "Dividendo: 13"; either alone when the other
// is empty.
std::string NombreConValor(const std::string& Nombre, const std::string& Valor);

class TButton : public TControl {
public:
    TButton(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption);

    std::string Caption() const;
    // A screen reader hears the new caption of the button that has the
    // focus: as the change of its name, or where a reader does not hear
    // that (a page's), on the live channel.
    void SetCaption(const std::string& Value);
    bool Enabled() const;
    // Disabling the button that has the keyboard focus leaves the window with
    // no focused control until the next SetFocus, as on the classic desktop:
    // the focus does not pass to the next control in the tab order.
    void SetEnabled(bool Value);
    void SetFocus();

    TNotifyEvent OnClick;
};

// The most characters the entry field holds, counted in UTF-16 units as
// every toolkit's field counts them (a character beyond the first plane
// takes two). Every accepted number fits whole with tens of thousands of
// blanks before it, and a longer text is still refused with its message; a
// longer paste keeps its beginning. The field lays out its whole text at
// every key, so the bound is what keeps it answering (the README gives the
// figures measured).
constexpr int LongitudMaximaEntrada = 131072;

// Text's beginning that the entry field holds: cut at the bound between
// characters, so that a character the bound would split is left out whole.
std::string CortadoALaEntrada(const std::string& Text);

class TEdit : public TControl {
public:
    TEdit(TForm* Owner, const std::string& Name, const TBounds& B);

    std::string Text() const;
    // A longer text than the bound keeps its beginning (CortadoALaEntrada).
    void SetText(const std::string& Value);
};

class TLabel : public TControl {
public:
    struct TAjustes {
        TFont Font;
        bool AutoSize = true;     // the box follows its text
        bool RightAlign = false;  // right-aligned, right-to-left reading order
        TColor Color = clWhite;   // the whole box is painted in it before the text
    };

    TLabel(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption,
           const TAjustes& Ajustes);

    const std::string& Caption() const { return Texto; }
    // Also the label's accessible value, unless the label names another
    // control. With AutoSize, the box takes the text's width and a line's
    // height as its font measures them where the label shows, its top-left
    // corner where it stood.
    void SetCaption(const std::string& Value);
    // AutoSize's measure made again: the window went to a screen of another
    // density, whose font measures otherwise (for the platform layer).
    void AjustaATexto();

    // The control whose name this label gives to a screen reader (the entry
    // field for its prompt); such a label is read by its own name alone.
    void SetFocusControl(TControl* Control);
    const TControl* FocusControl() const { return Nombrado; }

    const TAjustes& Ajustes() const { return Aspecto; }

private:
    TAjustes Aspecto;
    std::string Texto;
    TControl* Nombrado = nullptr;
};

class TImage : public TControl {
public:
    // Stretch: the picture is scaled to fill the box keeping its proportions;
    // otherwise it is shown at its own size. Either way from the top-left corner.
    TImage(TForm* Owner, const std::string& Name, const TBounds& B, bool Stretch);
    ~TImage() override;

    bool Stretch() const { return Estirada; }
    // The pixel size the box covers on screen, for choosing among an icon's images.
    double DevicePixelRatio() const;

    const std::unique_ptr<TPicture> Picture;

private:
    friend class TPicture;
    void PictureChanged();
    bool Estirada;
};

enum class TShapeType { stRectangle, stRoundRect };

class TShape : public TControl {
public:
    struct TAjustes {
        TShapeType Shape = TShapeType::stRectangle;
        TColor PenColor = clBlack;
        TPenStyle PenStyle = TPenStyle::psSolid;
        TColor BrushColor = clWhite;
        TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    };

    TShape(TForm* Owner, const std::string& Name, const TBounds& B, const TAjustes& Ajustes);

    const TAjustes& Ajustes() const { return Aspecto; }

private:
    TAjustes Aspecto;
};
