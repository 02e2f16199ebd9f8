// Test programs that go wrong inside their page, run only by choque.py,
// which expects each to fail at once, with a line saying how.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

TEST(Choque, Sano) { EXPECT_EQ(2 + 2, 4); }

// Past the end of the page's memory, as a read or a write far past a buffer.
TEST(Choque, Choca)
{
    volatile std::uintptr_t Direccion = 0xFFFFFFF0u;
    *reinterpret_cast<volatile int*>(Direccion) = 1;
}

TEST(Choque, Aborta) { std::abort(); }

// Runs on and never gives the browser back its turn.
TEST(Choque, SeCuelga)
{
    for (volatile unsigned i = 0;; i = i + 1) {
    }
}
