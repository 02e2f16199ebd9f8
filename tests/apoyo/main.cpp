// Runs window tests on the application object the program uses.
#include "Apoyo.h"
#include "Formas.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    PreparaLasPruebas();
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    Application->Title = "conversor";
    const int r = RUN_ALL_TESTS();
    Application->Finalize();
    return r;
}
