// aviso TEXT: shows TEXT in an error box titled "conversor", as the
// program's own error boxes are, and ends with status 1 once it is closed.
// The installed launcher (conversor.in) starts it when it cannot start the
// program and no terminal shows what it wrote on standard error: a start
// from the desktop's menu.
#include "Dialogos.h"
#include "Formas.h"

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    Application->Title = "conversor";
    Application->Initialize();
    MuestraCuadro({TTipoCuadro::Error, Application->Title, argv[1]});
    Application->Finalize();
    return 1;
}
