// The file selector and its default runner, zenity as a child process.
#include "vstgui/lib/cfileselector.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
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

// Runs argv (no shell) and collects its standard output; false when it could not be started
// or did not exit with 0.
bool runAndRead (const std::vector<std::string>& args, std::string& output)
{
	std::vector<char*> argv;
	for (auto& a : args)
		argv.push_back (const_cast<char*> (a.c_str ()));
	argv.push_back (nullptr);

	// Close-on-exec from the start: a child that another thread of the host starts meanwhile
	// must not hold the write end, or the read below would wait for that child's end.
	int pipeFds[2];
	if (pipe2 (pipeFds, O_CLOEXEC) != 0)
		return false;
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init (&actions);
	posix_spawn_file_actions_adddup2 (&actions, pipeFds[1], STDOUT_FILENO);
	// The dialog gets none of the host's other descriptors (its pipes, devices, sockets).
	posix_spawn_file_actions_addclosefrom_np (&actions, STDERR_FILENO + 1);
	pid_t pid = 0;
	const int spawned = posix_spawnp (&pid, argv[0], &actions, nullptr, argv.data (), environ);
	posix_spawn_file_actions_destroy (&actions);
	close (pipeFds[1]);
	if (spawned != 0)
	{
		close (pipeFds[0]);
		return false;
	}
	char buffer[4096];
	for (;;)
	{
		const ssize_t n = read (pipeFds[0], buffer, sizeof (buffer));
		if (n > 0)
			output.append (buffer, static_cast<size_t> (n));
		else if (n == 0 || errno != EINTR)
			break;
	}
	close (pipeFds[0]);
	int status = 0;
	while (waitpid (pid, &status, 0) < 0 && errno == EINTR)
	{
	}
	return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}

bool runZenity (const CNewFileSelector::Request& request, std::vector<std::string>& selected)
{
	std::string output;
	if (!runAndRead (CNewFileSelector::zenityArguments (request), output))
		return false;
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
	return !selected.empty ();
}

} // namespace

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

bool CNewFileSelector::runModal ()
{
	selected.clear ();
	request.defaultExtension =
	    defaultExtensionIndex < request.extensions.size () ? &request.extensions[defaultExtensionIndex] : nullptr;
	std::vector<std::string> chosen;
	const bool ok = installedRunner () ? installedRunner () (request, chosen) : runZenity (request, chosen);
	request.defaultExtension = nullptr;
	if (!ok)
		return false;
	selected = std::move (chosen);
	if (!request.allowMultiFileSelection && selected.size () > 1)
		selected.resize (1);
	return !selected.empty ();
}

UTF8StringPtr CNewFileSelector::getSelectedFile (uint32_t index) const
{
	return index < selected.size () ? selected[index].c_str () : nullptr;
}

} // namespace VSTGUI
