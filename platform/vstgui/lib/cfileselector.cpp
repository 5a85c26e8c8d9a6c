// The file selector and its default runner, zenity as a child process.
#include "vstgui/lib/cfileselector.h"

#include <algorithm>
#include <string>

#include "vstgui/lib/cdialogowner.h"

#include "platform/process/ZEMChildProcess.h"
#include "platform/process/ZEMDebugSwitch.h"

namespace VSTGUI {

namespace {

CNewFileSelector::Runner& installedRunner ()
{
	static CNewFileSelector::Runner runner;
	return runner;
}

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

// The dialog program's process, its standard output kept: the chosen paths. zenity's file dialog
// ignores --attach: its window is handed to the owner once it is up.
struct CNewFileSelector::Process : ZEMPlatform::ChildProcess
{
	explicit Process (uint64_t ownerWindow) : owner (ownerWindow) {}
	DialogProcessOwner owner;

	// Starts args (no shell); false when it could not be started. zenity's own warnings are
	// diagnostics: they reach the standard error stream only as the debug output does.
	bool start (const std::vector<std::string>& args)
	{
		std::vector<const char*> argv;
		for (auto& a : args)
			argv.push_back (a.c_str ());
		argv.push_back (nullptr);
		ZEMPlatform::ChildProcess::Options options;
		options.readOutput = true;
		options.keepErrorOutput = ZEMPlatform::isDebugOutputWanted ();
		return ChildProcess::start (argv.data (), options);
	}
	bool succeeded () const { return exitCode () == 0; }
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
	auto* selector = new CNewFileSelector (style);
	selector->request.ownerWindow = getDialogOwnerWindow (parent);
	return selector;
}

void CNewFileSelector::setRunner (Runner runner) { installedRunner () = std::move (runner); }

bool CNewFileSelector::isAvailable ()
{
	if (installedRunner ())
		return true;
	return !ZEMPlatform::ChildProcess::findProgram ("zenity").empty ();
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
	// Transient for the editor's top-level window: the window manager keeps it above that window.
	if (request.ownerWindow != 0)
		args.push_back ("--attach=" + std::to_string (request.ownerWindow));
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
		auto* zenity = new Process (request.ownerWindow);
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
	else
		process->owner.poll (process->processId ());
}

void CNewFileSelector::finishRun (bool ok)
{
	std::vector<std::string> chosen;
	if (process)
	{
		if (ok)
			splitLines (process->output (), chosen);
	}
	else
		chosen = std::move (scriptedChosen);
	takeChosen (ok, chosen);
	CallbackFunc done = std::move (callback);
	stopRun ();
	done (this);
	forget ();
}

void CNewFileSelector::stopRun ()
{
	callback = nullptr;
	pollTimer->stop ();
	pollTimer = nullptr;
	delete process;
	process = nullptr;
	scriptedChosen.clear ();
}

void CNewFileSelector::cancel ()
{
	if (!isRunning ())
		return;
	stopRun ();
	forget ();
}

bool CNewFileSelector::bringIntoSight ()
{
	if (!isRunning () || !process)
		return false;
	return bringProcessWindowIntoSight (process->processId ());
}

UTF8StringPtr CNewFileSelector::getSelectedFile (uint32_t index) const
{
	return index < selected.size () ? selected[index].c_str () : nullptr;
}

} // namespace VSTGUI
