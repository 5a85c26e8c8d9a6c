// Leak-checker suppressions for the kit's view tests. Fontconfig stores pattern values as offsets,
// so its parsed configuration looks unreachable at exit; cairo keeps one record per X display it
// has drawn to (its xlib screen cache), which it does not free when the display is closed.
extern "C" __attribute__ ((visibility ("default"))) const char* __lsan_default_suppressions ()
{
	return "leak:libfontconfig.so\n"
	       "leak:cairo_xlib_surface_create\n";
}
