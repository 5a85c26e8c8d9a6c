// Whether the user is busy with something open over the editor's views: a text editor being
// typed in, or the open list of a self-drawn pop-up menu (whose opening button stays above it).
// The editor host shows no hints while so: a hint would lie over the typed text or the menu's
// items.
#pragma once

namespace VSTGUI
{
class CFrame;
}

namespace Corvelind
{

bool isPopupOrTextEditorOpen(VSTGUI::CFrame* frame);

}  // namespace Corvelind
