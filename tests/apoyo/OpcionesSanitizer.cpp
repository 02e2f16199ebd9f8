// Sanitizer settings for the sanitizer build, so that they hold however a
// test is started (by CTest, by hand, under a debugger). The build
// (tests/programas.cmake) compiles this file into every program it makes,
// the program itself included, and the test opciones_sanitizer checks with
// nm that each one kept these functions.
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

// One report is false and is left out, by the library it comes from:
// libxkbcommon-x11, which Qt uses on every X server, calls strndup on a
// buffer that holds no terminating zero, with a length inside the buffer.
// strndup reads no further than that length, but strict_string_checks judges
// the call by the string's length and reports an overflow at every start on
// an X server. Nothing else is suppressed.
extern "C" const char* __asan_default_suppressions()
{
    return "interceptor_via_lib:libxkbcommon-x11.so\n";
}
