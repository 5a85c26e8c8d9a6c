// What the VST3 deliverable tells the editor host when it loads: each editor ticks from its own
// timer (the idle handler walks no list), and the product editor the hosts make is the analyser
// panel, and the configuration page shows this build's time and the tag "vst3".
#pragma once

namespace Corvelind {

void setUpZEMVST3EditorHost ();

} // namespace Corvelind
