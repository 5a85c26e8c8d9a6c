// A helper program a tool starts for its own use (an X server, a window manager): it ends with
// the tool, its standard streams are /dev/null, and it holds none of the tool's descriptors but
// the one it may be handed as its descriptor 3 (a test runner waits for its pipes to close before
// it reports).
#pragma once

#include <chrono>
#include <sys/types.h>

namespace zemtools {

// argv[0] is looked up on PATH; envp is the program's whole environment. The pid, or -1.
pid_t startQuietChild (char* const argv[], char* const envp[], int descriptor3 = -1);

// How long a program killed with SIGKILL is waited for at most.
constexpr std::chrono::seconds kKilledProgramLimit {10};

// Asks the program to end (SIGTERM), gives it the grace to tidy up (an X server removes its lock
// file and socket), then kills it (SIGKILL) if it is still there; true once it is collected,
// false (said on stderr) when even the kill has not ended it in kKilledProgramLimit. A program
// that ignores SIGTERM or hangs on its way out would hold its caller for ever.
bool stopQuietChild (pid_t pid, std::chrono::milliseconds grace);

} // namespace zemtools
