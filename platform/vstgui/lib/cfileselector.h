// File open and save dialogs. The dialog is `zenity`, started as a child process with an argument
// vector (no shell) and none of the host's open descriptors, which ends with the host and whose
// standard output names the chosen file; without zenity, or when the user cancels, no file is
// chosen. run starts it and returns at once: a kit timer watches the process and calls back when
// it has ended, so the GUI thread (the host's) keeps running meanwhile. Tests install a scripted
// runner in place of zenity.
#pragma once

#include <cstdint>

#include "vstgui/lib/cfileextension.h"
#include "vstgui/lib/cvstguitimer.h"

#include <functional>
#include <string>
#include <vector>

namespace VSTGUI {

class CFrame;

class CNewFileSelector : public CBaseObject
{
public:
	enum Style
	{
		kSelectFile,
		kSelectSaveFile,
		kSelectDirectory
	};

	// What a runner is asked to show.
	struct Request
	{
		Style style {kSelectFile};
		std::string title;
		std::string initialDirectory;
		std::string defaultSaveName;
		std::vector<CFileExtension> extensions;
		const CFileExtension* defaultExtension {nullptr};
		bool allowMultiFileSelection {false};
		// The window the dialog belongs to (kept above it), 0 for none: the frame's top-level.
		uint64_t ownerWindow {0};
	};
	// Shows the dialog and fills `selected` with the chosen paths; false when cancelled.
	using Runner = std::function<bool (const Request& request, std::vector<std::string>& selected)>;

	// How often a running dialog is looked at: often enough that its answer shows without a
	// noticeable delay, seldom enough to cost nothing.
	static constexpr uint32_t kPollMilliseconds = 50;

	// Never null on this platform; the dialog belongs to the parent frame's top-level window.
	static CNewFileSelector* create (CFrame* parent = nullptr, Style style = kSelectFile);
	// Installs a runner for every selector of the process; an empty one restores zenity.
	static void setRunner (Runner runner);
	// Whether a dialog can be shown at all: a runner is installed, or zenity is an executable
	// file in one of the PATH folders.
	static bool isAvailable ();
	// The argument vector that the zenity runner passes (program name first). The default save
	// name stays a name in the initial folder: its slashes become '_', and "." or ".." is dropped.
	static std::vector<std::string> zenityArguments (const Request& request);
	// The kit's "All Files" filter.
	static const CFileExtension& getAllFilesExtension ();

	void setTitle (const UTF8String& title) { request.title = title.getString (); }
	void setInitialDirectory (const UTF8String& path) { request.initialDirectory = path.getString (); }
	void setDefaultSaveName (const UTF8String& name) { request.defaultSaveName = name.getString (); }
	// The default extension; added to the extensions when missing.
	void setDefaultExtension (const CFileExtension& extension);
	void addFileExtension (const CFileExtension& extension);
	void setAllowMultiFileSelection (bool state) { request.allowMultiFileSelection = state; }

	// Called once when a dialog started with run has ended; the selected files are then set
	// (none when it was cancelled).
	using CallbackFunc = std::function<void (CNewFileSelector* selector)>;
	// Starts the dialog and returns at once; the callback comes from a later timer tick on the
	// GUI thread, never from inside run. The selector keeps itself alive until then. False (and
	// no callback) when a dialog of this selector runs already or none could be started.
	bool run (CallbackFunc&& callback);
	// Ends a dialog started with run: the process is ended and the callback is never called.
	void cancel ();
	// Brings the dialog that run started back into sight, for a user who asks for it again while
	// it is minimised or on another workspace: the window manager shows it, raises it and gives
	// it the focus. False when no dialog program's window is up (none runs, a scripted runner
	// answers, or its window is not there yet).
	bool bringIntoSight ();
	bool isRunning () const { return callback != nullptr; }
	~CNewFileSelector () noexcept override;
	uint32_t getNumSelectedFiles () const { return static_cast<uint32_t> (selected.size ()); }
	// Null past the last chosen file.
	UTF8StringPtr getSelectedFile (uint32_t index) const;

private:
	explicit CNewFileSelector (Style style);
	void prepareRequest ();
	void takeChosen (bool ok, std::vector<std::string>& chosen);
	// The timer's look at the running dialog; the callback once it has ended.
	void pollRun ();
	void finishRun (bool ok);
	// Ends a run without its callback: the timer, the process and a scripted answer go.
	void stopRun ();

	struct Process;

	Request request;
	CallbackFunc callback;
	SharedPointer<CVSTGUITimer> pollTimer;
	Process* process {nullptr};
	// A scripted runner's answer, handed over at the first tick as a dialog's would be.
	bool scriptedOk {false};
	std::vector<std::string> scriptedChosen;
	size_t defaultExtensionIndex {static_cast<size_t> (-1)};
	std::vector<std::string> selected;
};

} // namespace VSTGUI
