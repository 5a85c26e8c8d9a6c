// The plug-in factory a module hands out from GetPluginFactory.
#include "platform/vst3sdk/PluginFactory.h"

#include <cstring>
#include <new>

namespace Steinberg {

// The reference count starts at 1, so the constructing code owns one reference and gives it up
// with release, not delete.
PluginFactory::PluginFactory (const PFactoryInfo& info) : factoryInfo (info)
{
}

PluginFactory::~PluginFactory ()
{
	// Drops the reference that setHostContext took.
	if (hostContext)
		hostContext->release ();
	// The slot is cleared only while it still names this factory, so a slot since pointed at
	// another factory keeps it.
	if (ownerSlot && *ownerSlot == this)
		*ownerSlot = nullptr;
}

bool PluginFactory::registerClass (const PClassInfo2& info, CreateFunction create, void* context)
{
	if (!create || isRegistered (info.cid))
		return false;
	ClassEntry entry {info, PClassInfoW (), create, context};
	// The UTF-16 copy is made once here, for getClassInfoUnicode to hand out as is.
	entry.infoW.fromAscii (info);
	try
	{
		classes.push_back (entry);
	}
	catch (...)
	{
		return false;   // no memory for the entry: the class is not offered
	}
	return true;
}

bool PluginFactory::isRegistered (const TUID cid) const
{
	for (const auto& entry : classes)
		if (std::memcmp (entry.info.cid, cid, sizeof (TUID)) == 0)
			return true;
	return false;
}

const PluginFactory::ClassEntry* PluginFactory::entryAt (int32 index) const
{
	// A negative index or one equal to the count gives null, which the getClassInfo calls report
	// as kInvalidArgument.
	if (index < 0 || index >= static_cast<int32> (classes.size ()))
		return nullptr;
	return &classes[static_cast<size_t> (index)];
}

tresult PLUGIN_API PluginFactory::queryInterface (const TUID iid, void** obj)
{
	if (!obj)
		return kInvalidArgument;
	// All four ids get one pointer, cast through IPluginFactory3, which derives from the other
	// factory interfaces.
	if (FUnknownPrivate::iidEqual (iid, FUnknown::iid) ||
	    FUnknownPrivate::iidEqual (iid, IPluginFactory::iid) ||
	    FUnknownPrivate::iidEqual (iid, IPluginFactory2::iid) ||
	    FUnknownPrivate::iidEqual (iid, IPluginFactory3::iid))
	{
		addRef ();
		*obj = static_cast<IPluginFactory3*> (this);
		return kResultOk;
	}
	*obj = nullptr;
	return kNoInterface;
}

uint32 PLUGIN_API PluginFactory::addRef ()
{
	return ++refCount;
}

uint32 PLUGIN_API PluginFactory::release ()
{
	// The result comes from the decrement itself and is never re-read, as the member is gone once
	// delete runs.
	const uint32 left = --refCount;
	if (left == 0)
		delete this;
	return left;
}

tresult PLUGIN_API PluginFactory::getFactoryInfo (PFactoryInfo* info)
{
	if (!info)
		return kInvalidArgument;
	*info = factoryInfo;
	return kResultOk;
}

int32 PLUGIN_API PluginFactory::countClasses ()
{
	return static_cast<int32> (classes.size ());
}

tresult PLUGIN_API PluginFactory::getClassInfo (int32 index, PClassInfo* info)
{
	const ClassEntry* entry = entryAt (index);
	if (!info || !entry)
		return kInvalidArgument;
	*info = PClassInfo ();
	std::memcpy (info->cid, entry->info.cid, sizeof (TUID));
	info->cardinality = entry->info.cardinality;
	strncpy8 (info->category, entry->info.category, PClassInfo::kCategorySize);
	strncpy8 (info->name, entry->info.name, PClassInfo::kNameSize);
	return kResultOk;
}

tresult PLUGIN_API PluginFactory::getClassInfo2 (int32 index, PClassInfo2* info)
{
	const ClassEntry* entry = entryAt (index);
	if (!info || !entry)
		return kInvalidArgument;
	*info = entry->info;
	return kResultOk;
}

tresult PLUGIN_API PluginFactory::getClassInfoUnicode (int32 index, PClassInfoW* info)
{
	const ClassEntry* entry = entryAt (index);
	if (!info || !entry)
		return kInvalidArgument;
	*info = entry->infoW;
	return kResultOk;
}

tresult PLUGIN_API PluginFactory::createInstance (FIDString cid, FIDString iid, void** obj)
{
	if (!obj)
		return kInvalidArgument;
	*obj = nullptr;
	if (!cid || !iid)
		return kInvalidArgument;
	for (const auto& entry : classes)
	{
		if (std::memcmp (entry.info.cid, cid, sizeof (TUID)) != 0)
			continue;
		FUnknown* instance = nullptr;
		// The host's call must not see an exception from a failed allocation.
		try
		{
			instance = entry.create (entry.context);
		}
		catch (...)
		{
			instance = nullptr;
		}
		if (!instance)
			return kOutOfMemory;
		// A successful query adds the caller's reference and the release drops the creation one,
		// so on success the creation reference is in effect handed to the caller.
		const tresult result = instance->queryInterface (iid, obj);
		instance->release ();
		if (result != kResultOk)
			*obj = nullptr;
		// Any failed query becomes kNoInterface; an id matching no class falls through to
		// kInvalidArgument.
		return result == kResultOk ? kResultOk : kNoInterface;
	}
	return kInvalidArgument;
}

tresult PLUGIN_API PluginFactory::setHostContext (FUnknown* context)
{
	// The new context is referenced before the old one is released, so passing the current context
	// again never drops it to zero in between.
	if (context)
		context->addRef ();
	if (hostContext)
		hostContext->release ();
	hostContext = context;
	return kResultOk;
}

} // namespace Steinberg
