// Linked into every sanitized program. An OpenGL driver keeps some memory to its end, and once it is unloaded
// the leak checker can no longer see who holds that memory; so no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
