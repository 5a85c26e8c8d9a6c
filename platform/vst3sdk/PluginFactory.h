// The plug-in factory a module hands out from GetPluginFactory: factory information, a list of
// classes (their information in ASCII and in UTF-16) and how to create each. Class ids are the
// 16 raw bytes of the class information, compared byte for byte.
#pragma once

#include "pluginterfaces/base/ipluginbase.h"

#include <atomic>
#include <vector>

namespace Steinberg {

class PluginFactory : public IPluginFactory3
{
public:
	// Creates one instance with a reference count of 1, or null.
	using CreateFunction = FUnknown* (*) (void* context);

	explicit PluginFactory (const PFactoryInfo& info);
	virtual ~PluginFactory ();

	// Adds a class; false when its id is already registered, no create function is given or
	// there is no memory for it.
	bool registerClass (const PClassInfo2& info, CreateFunction create, void* context = nullptr);
	bool isRegistered (const TUID cid) const;

	// The factory clears *slot when it is destroyed, so a module can keep a pointer to the one
	// factory it handed out without outliving it.
	void setOwnerSlot (PluginFactory** slot) { ownerSlot = slot; }

	// FUnknown
	tresult PLUGIN_API queryInterface (const TUID iid, void** obj) SMTG_OVERRIDE;
	uint32 PLUGIN_API addRef () SMTG_OVERRIDE;
	uint32 PLUGIN_API release () SMTG_OVERRIDE;

	// IPluginFactory, IPluginFactory2, IPluginFactory3
	tresult PLUGIN_API getFactoryInfo (PFactoryInfo* info) SMTG_OVERRIDE;
	int32 PLUGIN_API countClasses () SMTG_OVERRIDE;
	tresult PLUGIN_API getClassInfo (int32 index, PClassInfo* info) SMTG_OVERRIDE;
	tresult PLUGIN_API createInstance (FIDString cid, FIDString iid, void** obj) SMTG_OVERRIDE;
	tresult PLUGIN_API getClassInfo2 (int32 index, PClassInfo2* info) SMTG_OVERRIDE;
	tresult PLUGIN_API getClassInfoUnicode (int32 index, PClassInfoW* info) SMTG_OVERRIDE;
	tresult PLUGIN_API setHostContext (FUnknown* context) SMTG_OVERRIDE;

private:
	struct ClassEntry
	{
		PClassInfo2 info;
		PClassInfoW infoW;
		CreateFunction create;
		void* context;
	};

	const ClassEntry* entryAt (int32 index) const;

	PFactoryInfo factoryInfo;
	std::vector<ClassEntry> classes;
	FUnknown* hostContext = nullptr;
	PluginFactory** ownerSlot = nullptr;
	std::atomic<uint32> refCount {1};
};

} // namespace Steinberg
