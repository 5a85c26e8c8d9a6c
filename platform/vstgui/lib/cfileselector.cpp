// The file selector and its default runner, zenity as a child process.
#include "vstgui/lib/cfileselector.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace VSTGUI {

namespace {

CNewFileSelector::Runner& installedRunner ()
{
	static CNewFileSelector::Runner runner;
	return runner;
}

// How often a running dialog is looked at: often enough that its answer shows without a
// noticeable delay, seldom enough to cost nothing.
constexpr uint32_t kPollMilliseconds = 50;

void splitLines (const std::string& output, std::vector<std::string>& selected)
{
	// One path per line (zenity's separator is set to a newline for multiple files).
	size_t start = 0;
	while (start < output.size ())
	{
		size_t end = output.find ('\n', start);
		if (end == std::string::npos)
			end = output.size ();
		if (end > start)
			selected.push_back (output.substr (start, end - start));
		start = end + 1;
	}
}

} // namespace

// The dialog program's process and the read end of its standard output.
struct CNewFileSelector::Process
{
	pid_t pid {0};
	int output {-1};
	std::string text;
	bool outputEnded {false};
	bool exited {false};
	int status {0};

	// Starts args (no shell); false when it could not be started.
	bool start (const std::vector<std::string>& args)
	{
		std::vector<char*> argv;
		for (auto& a : args)
			argv.push_back (const_cast<char*> (a.c_str ()));
		argv.push_back (nullptr);
		// Close-on-exec from the start: a child that another thread of the host starts meanwhile
		// must not hold the write end, or the end of the output would never be seen. The read
		// end never blocks: the GUI thread only looks at what is there.
		int pipeFds[2];
		if (pipe2 (pipeFds, O_CLOEXEC) != 0)
			return false;
		fcntl (pipeFds[0], F_SETFL, fcntl (pipeFds[0], F_GETFL) | O_NONBLOCK);
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init (&actions);
		posix_spawn_file_actions_adddup2 (&actions, pipeFds[1], STDOUT_FILENO);
		// The dialog gets none of the host's other descriptors (its pipes, devices, sockets).
		posix_spawn_file_actions_addclosefrom_np (&actions, STDERR_FILENO + 1);
		const int spawned = posix_spawnp (&pid, argv[0], &actions, nullptr, argv.data (), environ);
		posix_spawn_file_actions_destroy (&actions);
		close (pipeFds[1]);
		if (spawned != 0)
		{
			pid = 0;
			close (pipeFds[0]);
			return false;
		}
		output = pipeFds[0];
		return true;
	}

	// Reads what the program wrote so far and collects it once it has exited; never blocks.
	// True when it has ended and all of its output is read.
	bool poll ()
	{
		char buffer[4096];
		while (!outputEnded)
		{
			const ssize_t n = read (output, buffer, sizeof (buffer));
			if (n > 0)
				text.append (buffer, static_cast<size_t> (n));
			else if (n == 0)
				outputEnded = true;
			else if (errno != EINTR)
				break;
		}
		if (!exited)
		{
			pid_t reaped = 0;
			do
				reaped = waitpid (pid, &status, WNOHANG);
			while (reaped < 0 && errno == EINTR);
			// A host that collects every child itself (ECHILD) leaves no status: no answer.
			if (reaped < 0)
				status = -1;
			exited = reaped != 0;
		}
		return exited && outputEnded;
	}

	bool succeeded () const { return exited && WIFEXITED (status) && WEXITSTATUS (status) == 0; }

	~Process ()
	{
		if (pid > 0 && !exited)
		{
			// SIGKILL, so that the wait below cannot hang on a program that ignores a request.
			kill (pid, SIGKILL);
			while (waitpid (pid, nullptr, 0) < 0 && errno == EINTR)
			{
			}
		}
		if (output >= 0)
			close (output);
	}
};

CNewFileSelector::~CNewFileSelector () noexcept
{
	if (pollTimer)
		pollTimer->stop ();
	delete process;
}

CNewFileSelector::CNewFileSelector (Style style) { request.style = style; }

CNewFileSelector* CNewFileSelector::create (CFrame* parent, Style style)
{
	(void)parent;
	return new CNewFileSelector (style);
}

void CNewFileSelector::setRunner (Runner runner) { installedRunner () = std::move (runner); }

bool CNewFileSelector::isAvailable ()
{
	if (installedRunner ())
		return true;
	const char* path = getenv ("PATH");
	if (path == nullptr)
		return false;
	std::string folders (path);
	size_t start = 0;
	while (start <= folders.size ())
	{
		size_t end = folders.find (':', start);
		if (end == std::string::npos)
			end = folders.size ();
		// An empty entry names the current folder, as the shell reads it.
		std::string candidate = end > start ? folders.substr (start, end - start) : std::string (".");
		candidate += "/zenity";
		if (access (candidate.c_str (), X_OK) == 0)
			return true;
		start = end + 1;
	}
	return false;
}

const CFileExtension& CNewFileSelector::getAllFilesExtension ()
{
	static const CFileExtension allFiles ("All Files", "");
	return allFiles;
}

std::vector<std::string> CNewFileSelector::zenityArguments (const Request& request)
{
	std::vector<std::string> args {"zenity", "--file-selection"};
	if (request.style == kSelectSaveFile)
	{
		args.push_back ("--save");
		args.push_back ("--confirm-overwrite");
	}
	else if (request.style == kSelectDirectory)
		args.push_back ("--directory");
	if (request.allowMultiFileSelection && request.style == kSelectFile)
	{
		args.push_back ("--multiple");
		args.push_back ("--separator=\n");
	}
	if (!request.title.empty ())
		args.push_back ("--title=" + request.title);
	// zenity takes the starting folder as a file name ending in a slash.
	std::string start = request.initialDirectory;
	if (!start.empty () && start.back () != '/')
		start += '/';
	if (request.style == kSelectSaveFile)
	{
		// zenity reads the default name as part of a path: a slash in it would name a folder
		// below the initial one, and "." or ".." a folder themselves.
		std::string name = request.defaultSaveName;
		std::replace (name.begin (), name.end (), '/', '_');
		if (!name.empty () && request.defaultExtension && !request.defaultExtension->getExtension ().empty ())
		{
			const std::string dotExt = "." + request.defaultExtension->getExtension ().getString ();
			if (name.size () < dotExt.size () || name.compare (name.size () - dotExt.size (), dotExt.size (), dotExt) != 0)
				name += dotExt;
		}
		if (name == "." || name == "..")
			name.clear ();
		start += name;
	}
	if (!start.empty ())
		args.push_back ("--filename=" + start);
	for (auto& ext : request.extensions)
	{
		const std::string pattern = ext.getExtension ().empty () ? "*" : "*." + ext.getExtension ().getString ();
		const std::string name = ext.getDescription ().empty () ? pattern : ext.getDescription ().getString ();
		args.push_back ("--file-filter=" + name + " | " + pattern);
	}
	return args;
}

void CNewFileSelector::setDefaultExtension (const CFileExtension& extension)
{
	size_t index = 0;
	for (; index < request.extensions.size (); ++index)
	{
		if (request.extensions[index] == extension)
			break;
	}
	if (index == request.extensions.size ())
		request.extensions.push_back (extension);
	defaultExtensionIndex = index;
}

void CNewFileSelector::addFileExtension (const CFileExtension& extension) { request.extensions.push_back (extension); }

void CNewFileSelector::prepareRequest ()
{
	selected.clear ();
	request.defaultExtension =
	    defaultExtensionIndex < request.extensions.size () ? &request.extensions[defaultExtensionIndex] : nullptr;
}

void CNewFileSelector::takeChosen (bool ok, std::vector<std::string>& chosen)
{
	selected.clear ();
	if (!ok)
		return;
	selected = std::move (chosen);
	if (!request.allowMultiFileSelection && selected.size () > 1)
		selected.resize (1);
}

bool CNewFileSelector::run (CallbackFunc&& newCallback)
{
	if (isRunning () || !newCallback)
		return false;
	prepareRequest ();
	if (installedRunner ())
	{
		scriptedChosen.clear ();
		scriptedOk = installedRunner () (request, scriptedChosen);
	}
	else
	{
		auto* zenity = new Process;
		if (!zenity->start (zenityArguments (request)))
		{
			delete zenity;
			request.defaultExtension = nullptr;
			return false;
		}
		process = zenity;
	}
	request.defaultExtension = nullptr;
	callback = std::move (newCallback);
	// Alive while the dialog runs, whoever else lets go of it.
	remember ();
	pollTimer = makeOwned<CVSTGUITimer> ([this] (CVSTGUITimer*) { pollRun (); }, kPollMilliseconds, true);
	return true;
}

void CNewFileSelector::pollRun ()
{
	if (!isRunning ())
		return;
	if (!process)
	{
		finishRun (scriptedOk);
		return;
	}
	if (process->poll ())
		finishRun (process->succeeded ());
}

void CNewFileSelector::finishRun (bool ok)
{
	std::vector<std::string> chosen;
	if (process)
	{
		if (ok)
			splitLines (process->text, chosen);
	}
	else
		chosen = std::move (scriptedChosen);
	takeChosen (ok, chosen);
	CallbackFunc done = std::move (callback);
	callback = nullptr;
	pollTimer->stop ();
	pollTimer = nullptr;
	delete process;
	process = nullptr;
	done (this);
	forget ();
}

void CNewFileSelector::cancel ()
{
	if (!isRunning ())
		return;
	callback = nullptr;
	pollTimer->stop ();
	pollTimer = nullptr;
	delete process;
	process = nullptr;
	scriptedChosen.clear ();
	forget ();
}

UTF8StringPtr CNewFileSelector::getSelectedFile (uint32_t index) const
{
	return index < selected.size () ? selected[index].c_str () : nullptr;
}

} // namespace VSTGUI
