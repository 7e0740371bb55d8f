/* Linked into every program of the sanitizer build only: the sanitizers' options, built in so that a
 * test program behaves the same whether ctest lists its cases, runs them, or someone starts it by hand
 * (an ASAN_OPTIONS or UBSAN_OPTIONS in the environment still adds to or overrides these).
 *
 * intercept_tls_get_addr=0: the runtime of GCC 12 (and LLVM before 17) intercepts __tls_get_addr to
 * learn the dynamic thread-local blocks of dlopen'ed libraries, and decides that a block carries the
 * header of glibc 2.19 and older whenever its address falls 16 bytes past a page boundary. Since glibc
 * 2.25 no block has that header, so once in a while an ordinary block lands there by chance and the two
 * words before it are read as a range to scan: LeakSanitizer's tracer then dies with "Tracer caught
 * signal 11" while it stops the threads at exit, after every test of the program has passed (the GL
 * driver's threads are the ones with such blocks here). Without the interceptor, LeakSanitizer no longer
 * scans those blocks; only libraries loaded at run time (Mesa, SDL's back ends) have them, and what they
 * hold is suppressed below anyway. The game's own thread-locals are static TLS, still scanned. */
const char *__asan_default_options(void);
const char *__ubsan_default_options(void);
const char *__lsan_default_suppressions(void);

const char *__asan_default_options(void) {
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0";
}

const char *__ubsan_default_options(void) {
    return "print_stacktrace=1:halt_on_error=1";
}

/* LeakSanitizer's suppressions: what the GL driver and SDL keep to the end of the process by design,
 * allocated inside their own libraries (Mesa's software renderer, its EGL and GLX front ends and LLVM;
 * SDL). Nothing of the game's is here. Built in like the options above, so that no environment variable
 * has to reach each test. */
const char *__lsan_default_suppressions(void) {
    return
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libglapi\n"
           "leak:libSDL2\n";
}
