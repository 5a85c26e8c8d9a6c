// The AAX adapter linked into the test program.
#include "tests/format/aax/support/InProcessPlugin.h"

#include "format/aax/ZEM_Wrappers/ZEM_AAX_EditorLink.h"
#include "platform/aax/AAX_ICollection.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace aaxtest {

// Stores the pair before passing it to the base, so `values` keeps every call in the order it
// came, whatever the base then does with it.
void RecordingController::setParameter (int id, double value)
{
	values.emplace_back (id, value);
	ZEMAlgorithmsTesterController::setParameter (id, value);
}

// Copies exactly `size` bytes into a new entry (an empty one when `size` is 0) and answers true
// without handing the message to the base.
bool RecordingController::receiveMessageFromProcessor (const void* data, int size)
{
	const char* bytes = static_cast<const char*> (data);
	messages.emplace_back (bytes, bytes + size);
	return true;
}

// Describes the test program's own effect descriptions the way a bundle is described, then makes
// one instance at 48 kHz with at most 256 frames a block. Either failure throws with the host's
// error text, so a constructed object always has both a module and an instance.
InProcessPlugin::InProcessPlugin ()
{
	std::string error;
	module = aaxhost::PluginModule::describeInProcess (&GetEffectDescriptions, error);
	if (module)
		instance = aaxhost::HostInstance::create (*module, 48000.0, 256, error);
	if (!instance)
		throw std::runtime_error ("cannot make the in-process instance: " + error);
}

ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper& InProcessPlugin::parameters ()
{
	return *dynamic_cast<ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper*> (instance->parameters ());
}

// The old controller is deleted and the pointer cleared before the new one is built, so the
// wrapper never points at a freed controller. `initialize` runs only once the new one is in place.
// A later call deletes this one, ending the reference it returned.
RecordingController& InProcessPlugin::recordProduct ()
{
	ZEM_AAX_ControllerWrapper& w = wrapper ();
	delete w.productController;
	w.productController = nullptr;
	auto* recording = new RecordingController (&w);
	w.productController = recording;
	recording->initialize ();
	return *recording;
}

// Made on first use. A failure throws and leaves `hostGui` empty, so the next call tries again.
aaxhost::HostGUI& InProcessPlugin::gui ()
{
	if (!hostGui)
	{
		std::string error;
		hostGui = aaxhost::HostGUI::create (*instance, error);
		if (!hostGui)
			throw std::runtime_error ("cannot make the GUI object: " + error);
	}
	return *hostGui;
}

// Hands the wrapper the member editor, which lives as long as this object. Calling again keeps the
// same editor and what it has recorded so far.
RecordingEditor& InProcessPlugin::attachEditor ()
{
	wrapper ().editor = &editor;
	return editor;
}

} // namespace aaxtest
