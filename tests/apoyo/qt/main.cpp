// Runs window tests headless, on the application object the program uses.
#include "Formas.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char** argv)
{
    // CTest sets the offscreen platform for every test; this fallback lets
    // the tests be listed (which CTest does before running them) and run by
    // hand without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    Application->Title = "conversor";
    const int r = RUN_ALL_TESTS();
    Application->Finalize();
    return r;
}
