// Linked into the programs of a sanitized build. The sanitizers' runtime finds only what is
// visible.

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

// Tracking the loader's thread-local blocks makes the leak check fault on a stale one at exit,
// depending on the layout.
[[gnu::visibility("default")]] const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

[[gnu::visibility("default")]] const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() {
  return "print_suppressions=0";
}

// The GL driver keeps a few blocks for the life of the process.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL\nleak:libGLX\n";
}

// Keeps drivers loaded to the end: the blocks of one that is gone would count as leaks of nobody's.
[[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }
}
// NOLINTEND(bugprone-reserved-identifier)
