// Linked into every program of a MORVANE_SANITIZE build (CMakeLists.txt), so that
// the tests, the tool they start and a program started by hand behave alike.

// What LeakSanitizer reports in the libraries under the PDFs, not in Morvane.
extern "C" const char* __lsan_default_suppressions() {
    // cairo 1.16 loses 768 bytes of every PDF surface that showed text, inside
    // cairo_surface_finish; a program of a dozen plain cairo calls does the same.
    // The library has no frame pointers, so the stack ends in it: named by library.
    return "leak:libcairo.so.2\n"
           // pango keeps the fonts it has loaded as fontconfig patterns until the
           // process ends; the amount stays the same however many documents are made.
           "leak:libfontconfig.so.1\n";
}

// A finding shows the whole call stack.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
