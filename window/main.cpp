// conversor: shows how a decimal number becomes binary and hexadecimal.
#include "Unidad1.h"

int main()
{
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
