// Leak-checker suppressions for test programs that draw text. Fontconfig stores pattern values
// as offsets rather than pointers, so memory held by its parsed configuration and by the
// patterns in cairo's font caches looks unreachable to the leak checker at exit.
extern "C" __attribute__ ((visibility ("default"))) const char* __lsan_default_suppressions ()
{
	return "leak:libfontconfig.so\n";
}
