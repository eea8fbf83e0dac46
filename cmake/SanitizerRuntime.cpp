// Linked into every sanitized program, to keep the sanitizers' runtime from tripping over the libraries we
// load.

// An OpenGL driver keeps some memory to its end, and once it is unloaded the leak checker can no longer see
// who holds that memory; so no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The runtime's record of the blocks that __tls_get_addr hands out can hold a bad entry (seen with the
// software OpenGL driver), and the leak checker then crashes at the exit while reading it; whether it does
// depends only on how the program happens to be laid out. Without that record the leak check still searches
// every thread's stack and static storage. ASAN_OPTIONS from the environment still win.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
