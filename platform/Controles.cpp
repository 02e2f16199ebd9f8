// A control's place and size, and each kind's making, the same on every
// toolkit: the backend only takes its control there, and makes it.
#include "Controles.h"

#include "Formas.h"
#include "Interno.h"
#include "Nativo.h"

#include <algorithm>

// Place, size and visibility are asked of the toolkit's side each time; no copy is kept here that
// could fall out of step.
int TControl::Left() const noexcept { return Control->Donde().Left; }
int TControl::Top() const noexcept { return Control->Donde().Top; }
int TControl::Width() const noexcept { return Control->Donde().Width; }
int TControl::Height() const noexcept { return Control->Donde().Height; }
bool TControl::Visible() const { return Control->SeVe(); }

void TControl::SetLeft(int Value)
{
    // The toolkit's side is placed as a whole box, so the other three values are read first and
    // handed back unchanged.
    TBounds b = Control->Donde();
    b.Left = Value;
    Control->Coloca(b);
}

// A negative width is none.
void TControl::SetWidth(int Value)
{
    TBounds b = Control->Donde();
    b.Width = std::max(Value, 0);
    Control->Coloca(b);
}

void TControl::SetVisible(bool Value) { Control->Muestra(Value); }

// ---- Each kind of control, made by its window's side

TControl::TControl(std::unique_ptr<TNativo> N, const std::string& Name, const TBounds& B)
    : Control(std::move(N)), Nombre(Name)
{
    // Control already owns the toolkit's side, so it is freed if either of these calls throws.
    Control->EsDe(*this, Name);
    Control->Coloca(B);
}

// What the toolkit made goes with its window's side, or with Control.
TControl::~TControl() = default;

// The toolkit's side is made before the base class is built, so at that moment NuevoBoton can keep
// the reference to the button but must not use the object. The same holds for the labels, images
// and shapes below.
TButton::TButton(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption)
    : TControl(Owner->Nativa().NuevoBoton(*this, Caption), Name, B)
{
    EntregaA(Owner);
}

std::string TButton::Caption() const { return Control->Texto(); }
bool TButton::Enabled() const { return Control->Habilitado(); }
void TButton::SetEnabled(bool Value) { Control->Habilita(Value); }
void TButton::SetFocus() { Control->Enfoca(); }

TEdit::TEdit(TForm* Owner, const std::string& Name, const TBounds& B)
    : TControl(Owner->Nativa().NuevaEntrada(), Name, B)
{
    EntregaA(Owner);
}

// Read from the toolkit's field, where the user types.
std::string TEdit::Text() const { return Control->Texto(); }

TLabel::TLabel(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption,
               const TAjustes& Ajustes)
    : TControl(Owner->Nativa().NuevaEtiqueta(*this, Ajustes), Name, B), Aspecto(Ajustes)
{
    // Aspecto is set by now, which the AutoSize measure reads, and the form receives the label
    // only with its caption in place.
    SetCaption(Caption);
    EntregaA(Owner);
}

void TLabel::AjustaATexto()
{
    if (!Aspecto.AutoSize)
        return;
    const TTamanoDeTexto t = Control->MideTexto(Aspecto.Font, Texto);
    // Only width and height are replaced, so the label grows or shrinks from its top-left corner.
    TBounds b = Control->Donde();
    b.Width = t.Ancho;
    b.Height = t.Alto;
    Control->Coloca(b);
}

// The picture is given this image while it is still being built, and its constructor only stores
// the pointer.
TImage::TImage(TForm* Owner, const std::string& Name, const TBounds& B, bool Stretch)
    : TControl(Owner->Nativa().NuevaImagen(*this), Name, B), Picture(std::make_unique<TPicture>(this)),
      Estirada(Stretch)
{
    EntregaA(Owner);
}

TImage::~TImage() = default;

// Elige multiplies the picture's size by this: 32 logical pixels at 1.5 ask for an image of 48.
double TImage::DevicePixelRatio() const { return Control->Densidad(); }
void TImage::PictureChanged() { Control->Repinta(); }

TShape::TShape(TForm* Owner, const std::string& Name, const TBounds& B, const TAjustes& Ajustes)
    : TControl(Owner->Nativa().NuevaFigura(*this), Name, B), Aspecto(Ajustes)
{
    EntregaA(Owner);
}

void OtraDensidad(TForm& Forma)
{
    // Labels are measured again and images choose again among the file's sizes; the other kinds
    // hold nothing here that depends on density.
    for (int i = 0; i < Forma.ControlCount(); ++i) {
        TControl* c = Forma.Controls(i);
        if (auto* Etiqueta = dynamic_cast<TLabel*>(c))
            Etiqueta->AjustaATexto();
        else if (auto* Caja = dynamic_cast<TImage*>(c))
            Caja->Picture->EligeOtraVez();
    }
}
