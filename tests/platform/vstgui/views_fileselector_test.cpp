// The file selector: what it asks zenity for (one argument per value, no shell), scripted runs,
// and the answer without zenity.
#include "vstgui/lib/cfileselector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace VSTGUI;
using ::testing::ElementsAre;

struct Selector : ::testing::Test
{
	void TearDown () override { CNewFileSelector::setRunner (nullptr); }
};

TEST_F (Selector, SaveDialogArgumentsKeepEveryValueInOneArgument)
{
	CNewFileSelector::Request request;
	request.style = CNewFileSelector::kSelectSaveFile;
	request.title = "Save preset; rm -rf ~ \"$(x)\"";
	request.initialDirectory = "/home/u/My Presets";
	request.defaultSaveName = "Wide mix";
	request.extensions.push_back (CFileExtension ("ZEM Preset", "zem"));
	request.defaultExtension = &request.extensions[0];
	EXPECT_THAT (CNewFileSelector::zenityArguments (request),
	             ElementsAre ("zenity", "--file-selection", "--save", "--confirm-overwrite",
	                          "--title=Save preset; rm -rf ~ \"$(x)\"", "--filename=/home/u/My Presets/Wide mix.zem",
	                          "--file-filter=ZEM Preset | *.zem"));
}

TEST_F (Selector, OpenDialogArgumentsWithAllFilesAndMultipleSelection)
{
	CNewFileSelector::Request request;
	request.extensions.push_back (CNewFileSelector::getAllFilesExtension ());
	request.allowMultiFileSelection = true;
	request.initialDirectory = "/tmp/";
	EXPECT_THAT (CNewFileSelector::zenityArguments (request),
	             ElementsAre ("zenity", "--file-selection", "--multiple", "--separator=\n", "--filename=/tmp/",
	                          "--file-filter=All Files | *"));
}

TEST_F (Selector, ScriptedRunnerSeesTheRequestAndChoosesTheFile)
{
	CNewFileSelector::Request seen;
	CNewFileSelector::setRunner ([&] (const CNewFileSelector::Request& r, std::vector<std::string>& selected) {
		seen = r;
		selected = {"/tmp/a.zem", "/tmp/b.zem"};
		return true;
	});
	auto selector = owned (CNewFileSelector::create (nullptr, CNewFileSelector::kSelectSaveFile));
	selector->setTitle ("Save preset");
	selector->setDefaultSaveName ("x");
	selector->setDefaultExtension (CFileExtension ("ZEM Preset", "zem"));
	ASSERT_TRUE (selector->runModal ());
	EXPECT_EQ (seen.style, CNewFileSelector::kSelectSaveFile);
	EXPECT_EQ (seen.title, "Save preset");
	ASSERT_EQ (seen.extensions.size (), 1u) << "the default extension was added";
	EXPECT_EQ (selector->getNumSelectedFiles (), 1u) << "one file unless multiple selection is on";
	EXPECT_STREQ (selector->getSelectedFile (0), "/tmp/a.zem");
	EXPECT_EQ (selector->getSelectedFile (1), nullptr);
}

TEST_F (Selector, CancelledRunChoosesNothing)
{
	CNewFileSelector::setRunner ([] (const CNewFileSelector::Request&, std::vector<std::string>&) { return false; });
	auto selector = owned (CNewFileSelector::create ());
	EXPECT_FALSE (selector->runModal ());
	EXPECT_EQ (selector->getNumSelectedFiles (), 0u);
}

TEST_F (Selector, WithoutZenityNoFileIsChosen)
{
	const char* oldPath = std::getenv ("PATH");
	const std::string saved = oldPath ? oldPath : "";
	setenv ("PATH", "/nonexistent-zem-path", 1);
	auto selector = owned (CNewFileSelector::create ());
	const bool chosen = selector->runModal ();
	setenv ("PATH", saved.c_str (), 1);
	EXPECT_FALSE (chosen);
	EXPECT_EQ (selector->getNumSelectedFiles (), 0u);
}

} // namespace
