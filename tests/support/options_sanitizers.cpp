// Built into every test executable, fuzz target and the program of a sanitizer build: the options the
// sanitizers start with, so that a program run by hand behaves as under ctest or scripts/fuzz.

extern "C" {

const char* __lsan_default_options() { return "suppressions=" PAVELIN_LSAN_SUPPRESSIONS; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}
