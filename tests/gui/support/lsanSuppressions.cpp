// Leak-checker suppressions for GUI test programs that draw text: fontconfig keeps pattern
// values as offsets, so its parsed configuration and cached patterns look unreachable at exit.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
  return "leak:libfontconfig.so\n";
}
