// The window a window test works on, fresh for each test: the conversion's
// state cleared, the fixture icons made the current folder, and the window
// built as the program builds it, then (unless the test asks it not to be)
// shown and made the active one. It goes before the fixture's other members
// do, at the end of the test.
#pragma once

#include "Apoyo.h"
#include "Conversion.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <memory>

class VentanaDePrueba : public ::testing::Test {
protected:
    enum TMuestra { Mostrada, SinMostrar };
    explicit VentanaDePrueba(TMuestra Muestra = Mostrada) : Muestra(Muestra) {}

    void SetUp() override
    {
        EstadoConversion = TEstadoConversion{};
        v = CreaVentana();
        if (Muestra == Mostrada) {
            ASSERT_TRUE(MuestraActiva(*v));
        }
    }
    void TearDown() override { v.reset(); }

    CarpetaDeIconos Iconos;
    std::unique_ptr<TForm1> v;

private:
    TMuestra Muestra;
};
