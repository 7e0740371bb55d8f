/* Linked into every program of the sanitizer build only. SDL and the GL driver load and unload shared
 * libraries (libEGL, the Mesa driver, LLVM) as windows open and close; once a library is unloaded,
 * LeakSanitizer can neither follow the pointers its globals held nor name it in a report, so every
 * allocation it made shows up as a leak of "<unknown module>" that no suppression can match. Here an
 * unload is a no-op and libraries stay until the process ends. */
int dlclose(void *handle) {
    (void)handle;
    return 0;
}
