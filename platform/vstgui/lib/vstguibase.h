// Base of the GUI kit: scalar types, the reference-counting base of every shared kit object,
// and SharedPointer, the owning handle that remembers on copy and forgets on release.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace VSTGUI {

using CCoord = double;
using int8 = int8_t;
using uint8 = uint8_t;
using int16 = int16_t;
using uint16 = uint16_t;
using int32 = int32_t;
using uint32 = uint32_t;
using int64 = int64_t;
using uint64 = uint64_t;
using UTF8StringPtr = const char*;
using UTF8StringBuffer = char*;
using IdStringPtr = const char*;

// Reference counting on the GUI thread only: no atomics. A new object has one reference,
// owned by whoever created it; the last forget deletes it.
class NonAtomicReferenceCounted
{
public:
	NonAtomicReferenceCounted () = default;
	NonAtomicReferenceCounted (const NonAtomicReferenceCounted&) {}
	NonAtomicReferenceCounted& operator= (const NonAtomicReferenceCounted&) { return *this; }
	virtual ~NonAtomicReferenceCounted () noexcept = default;

	virtual void remember () { ++nbReference; }
	virtual void forget ()
	{
		if (--nbReference == 0)
		{
			beforeDelete ();
			delete this;
		}
	}
	int32_t getNbReference () const { return nbReference; }

protected:
	// Last chance for a subclass to act while it is still whole, just before deletion.
	virtual void beforeDelete () {}

private:
	int32_t nbReference {1};
};

enum CMessageResult
{
	kMessageUnknown = 0,
	kMessageNotified = 1
};

class CBaseObject : public NonAtomicReferenceCounted
{
public:
	// Messages between kit objects (timers use it); unknown unless a subclass answers.
	virtual CMessageResult notify (CBaseObject* sender, IdStringPtr message)
	{
		(void)sender;
		(void)message;
		return kMessageUnknown;
	}
};

// Holds one reference of a counted object. Made with owned() from a fresh object (adopts its
// first reference) or shared() from an object someone else owns (takes a new reference).
template <class T>
class SharedPointer
{
public:
	SharedPointer () noexcept = default;
	SharedPointer (std::nullptr_t) noexcept {}
	SharedPointer (T* p, bool remember = true) noexcept : ptr (p)
	{
		if (ptr && remember)
			ptr->remember ();
	}
	SharedPointer (const SharedPointer& other) noexcept : SharedPointer (other.ptr) {}
	template <class U>
	SharedPointer (const SharedPointer<U>& other) noexcept : SharedPointer (other.get ())
	{
	}
	SharedPointer (SharedPointer&& other) noexcept : ptr (other.ptr) { other.ptr = nullptr; }
	template <class U>
	SharedPointer (SharedPointer<U>&& other) noexcept : ptr (other.release ())
	{
	}
	~SharedPointer () noexcept { reset (); }

	SharedPointer& operator= (const SharedPointer& other) noexcept
	{
		SharedPointer copy (other);
		std::swap (ptr, copy.ptr);
		return *this;
	}
	SharedPointer& operator= (SharedPointer&& other) noexcept
	{
		SharedPointer moved (std::move (other));
		std::swap (ptr, moved.ptr);
		return *this;
	}
	SharedPointer& operator= (std::nullptr_t) noexcept
	{
		reset ();
		return *this;
	}

	T* get () const noexcept { return ptr; }
	operator T* () const noexcept { return ptr; }
	T* operator-> () const noexcept { return ptr; }
	T& operator* () const noexcept { return *ptr; }
	explicit operator bool () const noexcept { return ptr != nullptr; }
	bool operator== (T* p) const noexcept { return ptr == p; }
	bool operator!= (T* p) const noexcept { return ptr != p; }
	bool operator== (const T* p) const noexcept { return ptr == p; }
	bool operator!= (const T* p) const noexcept { return ptr != p; }
	bool operator== (std::nullptr_t) const noexcept { return ptr == nullptr; }
	bool operator!= (std::nullptr_t) const noexcept { return ptr != nullptr; }
	bool operator== (const SharedPointer& o) const noexcept { return ptr == o.ptr; }
	bool operator!= (const SharedPointer& o) const noexcept { return ptr != o.ptr; }

	void reset () noexcept
	{
		if (ptr)
		{
			T* p = ptr;
			ptr = nullptr;
			p->forget ();
		}
	}
	// Gives up the held reference to the caller without forgetting it.
	T* release () noexcept
	{
		T* p = ptr;
		ptr = nullptr;
		return p;
	}

private:
	T* ptr {nullptr};
};

// Adopts the reference a fresh object was born with.
template <class T>
inline SharedPointer<T> owned (T* p) noexcept
{
	return SharedPointer<T> (p, false);
}

// Takes an additional reference.
template <class T>
inline SharedPointer<T> shared (T* p) noexcept
{
	return SharedPointer<T> (p, true);
}

template <class T, class... Args>
inline SharedPointer<T> makeOwned (Args&&... args)
{
	return owned (new T (std::forward<Args> (args)...));
}

} // namespace VSTGUI
