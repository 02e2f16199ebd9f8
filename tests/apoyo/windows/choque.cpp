// A test program that crashes: run only by choque.sh, which expects it to
// be reported as a failed test at once. Its second test writes to an
// address no program owns, as a read or a write far past a buffer does.
#include <gtest/gtest.h>

#include <cstdint>

TEST(Choque, Sano) { EXPECT_EQ(2 + 2, 4); }

TEST(Choque, Choca)
{
    volatile std::uintptr_t Direccion = 0x10;
    *reinterpret_cast<volatile int*>(Direccion) = 1;
}
