// The open editors of one controller, in attach order.
#include "format/vst3/ZEMVST3EditorList.h"

#include <algorithm>

namespace Corvelind {

void ZEMVST3EditorList::append (Steinberg::Vst::EditorView* editor)
{
	// A null editor or one already listed is skipped, so each editor appears once, in first-attach
	// order.
	if (editor && std::find (editors.begin (), editors.end (), editor) == editors.end ())
		editors.push_back (editor);
}

void ZEMVST3EditorList::remove (Steinberg::Vst::EditorView* editor)
{
	// An editor not in the list leaves it unchanged.
	editors.erase (std::remove (editors.begin (), editors.end (), editor), editors.end ());
}

void ZEMVST3EditorList::clear ()
{
	// Swapping with an empty vector frees the storage, not just the entries.
	std::vector<Steinberg::Vst::EditorView*> ().swap (editors);
}

Steinberg::Vst::EditorView* ZEMVST3EditorList::at (int index) const
{
	// An index outside 0..size()-1 gives null, as getEditor's at (0) on an empty list needs.
	return index >= 0 && index < size () ? editors[static_cast<size_t> (index)] : nullptr;
}

} // namespace Corvelind
