// conversor: shows how a decimal number becomes binary and hexadecimal.
#include "Ayuda.h"
#include "Unidad1.h"

int main(int argc, char* argv[])
{
    if (ContestaAyuda(argc, argv)) {
        return 0;
    }
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
