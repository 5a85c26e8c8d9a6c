// File open and save dialogs. runModal asks the installed runner: by default `zenity`, started as
// a child process with an argument vector (no shell) and none of the host's open descriptors,
// whose standard output names the chosen file; without zenity, or when the user cancels, no file
// is chosen. Tests install a scripted runner instead.
#pragma once

#include "vstgui/lib/cfileextension.h"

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
	};
	// Shows the dialog and fills `selected` with the chosen paths; false when cancelled.
	using Runner = std::function<bool (const Request& request, std::vector<std::string>& selected)>;

	// Never null on this platform; the parent frame is not needed.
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

	// Runs the dialog to its end; true when at least one file was chosen.
	bool runModal ();
	uint32_t getNumSelectedFiles () const { return static_cast<uint32_t> (selected.size ()); }
	// Null past the last chosen file.
	UTF8StringPtr getSelectedFile (uint32_t index) const;

private:
	explicit CNewFileSelector (Style style);

	Request request;
	size_t defaultExtensionIndex {static_cast<size_t> (-1)};
	std::vector<std::string> selected;
};

} // namespace VSTGUI
