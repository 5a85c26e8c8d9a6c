// The AAX adapter linked into the test program, described and instantiated through our host's
// classes, so a test can reach inside the plug-in's objects (the controller wrapper, the product
// controller) while the host drives them as it drives the bundle.
#pragma once

#include "core/ZEMAlgorithmsTesterController.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_ControllerWrapper.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_EditorLink.h"
#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper.h"
#include "tools/aaxhost/HostGUI.h"
#include "tools/aaxhost/HostInstance.h"
#include "tools/aaxhost/PluginModule.h"

#include <memory>
#include <utility>
#include <vector>

namespace aaxtest {

// The product controller, recording every value and message it is handed.
class RecordingController : public ZEMAlgorithmsTesterController
{
public:
	using ZEMAlgorithmsTesterController::ZEMAlgorithmsTesterController;
	void setParameter (int id, double value) override;
	bool receiveMessageFromProcessor (const void* data, int size) override;

	std::vector<std::pair<int, double>> values;
	std::vector<std::vector<char>> messages;
};

// The editor as the controller wrapper sees it, recording what it is handed.
class RecordingEditor : public ZEM_AAX_EditorLink
{
public:
	ZEMBaseEditor* getCurrentEditor () override { return nullptr; }
	void setParameter (int index, double value) override { values.emplace_back (index, value); }

	std::vector<std::pair<int, double>> values;
};

class InProcessPlugin
{
public:
	InProcessPlugin ();

	aaxhost::HostInstance& host () { return *instance; }
	ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper& parameters ();
	ZEM_AAX_ControllerWrapper& wrapper () { return parameters ().controllerWrapper (); }
	// Puts a recording product controller in place of the real one (built the same way).
	RecordingController& recordProduct ();
	RecordingEditor& attachEditor ();
	// The instance's GUI object as the host keeps it, made on first use.
	aaxhost::HostGUI& gui ();
	const aaxhost::PluginModule& plugin () const { return *module; }

private:
	std::unique_ptr<aaxhost::PluginModule> module;
	std::unique_ptr<aaxhost::HostInstance> instance;
	std::unique_ptr<aaxhost::HostGUI> hostGui;   // goes before the instance it belongs to
	RecordingEditor editor;
};

} // namespace aaxtest
