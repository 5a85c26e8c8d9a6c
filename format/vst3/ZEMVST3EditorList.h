// The editors of one controller that are open in a host window, in the order they were
// attached. The list borrows them: an editor leaves it when its view is removed.
#pragma once

#include <vector>

namespace Steinberg { namespace Vst { class EditorView; } }

namespace Corvelind {

class ZEMVST3EditorList
{
public:
	void append (Steinberg::Vst::EditorView* editor);
	void remove (Steinberg::Vst::EditorView* editor);
	void clear ();
	int size () const { return static_cast<int> (editors.size ()); }
	Steinberg::Vst::EditorView* at (int index) const;

	std::vector<Steinberg::Vst::EditorView*>::const_iterator begin () const { return editors.begin (); }
	std::vector<Steinberg::Vst::EditorView*>::const_iterator end () const { return editors.end (); }

private:
	std::vector<Steinberg::Vst::EditorView*> editors;
};

} // namespace Corvelind
