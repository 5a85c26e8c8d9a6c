// What the VST2 deliverable tells the editor host when it loads: its editors tick on their own
// timers (pumped by the host's editor idle), and the product editor is the analyser panel.
#pragma once

void installVST24EditorHostSettings();
