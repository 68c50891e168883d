// Linked into the programs of a sanitized build.

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// The GL driver keeps a few blocks for the life of the process.
const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL\nleak:libGLX\n"; }

// Keeps drivers loaded to the end: the blocks of one that is gone would count as leaks of nobody's.
__attribute__((visibility("default"))) int dlclose(void* /*library*/) { return 0; }
}
// NOLINTEND(bugprone-reserved-identifier)
