// A control's place and size, the same on every toolkit: the backend only
// takes its control there.
#include "Controles.h"

#include "Nativo.h"

#include <algorithm>

int TControl::Left() const { return Control->Donde().Left; }
int TControl::Top() const { return Control->Donde().Top; }
int TControl::Width() const { return Control->Donde().Width; }
int TControl::Height() const { return Control->Donde().Height; }
bool TControl::Visible() const { return Control->SeVe(); }

void TControl::SetLeft(int Value)
{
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
