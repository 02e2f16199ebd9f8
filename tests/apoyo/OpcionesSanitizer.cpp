// Sanitizer settings for the sanitizer build, so that they hold however a
// test is started (by CTest, by hand, under a debugger). tests/CMakeLists.txt
// compiles this file into every program it builds, and the test
// opciones_sanitizer checks with nm that each one kept both functions.
// AddressSanitizer stops at its first report and UndefinedBehaviorSanitizer
// is made to as well, so any report fails the test that shows it.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
