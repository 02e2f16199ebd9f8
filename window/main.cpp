// conversor: shows how a decimal number becomes binary and hexadecimal.
#include "Ayuda.h"
#include "Imagenes.h"
#include "Unidad1.h"

int main(int argc, char* argv[])
{
    if (ContestaAyuda(argc, argv)) {
        return 0;
    }
    Application->Initialize();
    // Every picture box of the window starts blank.
    AnticipaImagen(ArchivoBlanco);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
