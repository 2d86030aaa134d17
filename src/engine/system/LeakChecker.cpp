// The graphics driver keeps its tables in globals and is unloaded when the display closes, which
// makes them look leaked. Under the sanitizer libraries stay loaded, so nothing needs suppressing.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) noexcept { return 0; }
#endif
