// The host's checks of the GUI object and its editor, run in windows when the host has an X
// display (else offscreen, where the checks that read pictures fail for want of one): the
// editor opened and closed 20 times while audio runs, two instances' editors open at once, the
// goniometer of each editor showing its own engine's points, and host updates reaching an open
// editor without being pushed back.
#pragma once

#include <string>

namespace aaxhost {

class PluginModule;

bool editorOpensAndClosesWhileProcessing (const PluginModule& module, std::string& detail);
bool twoEditorsAtOnce (const PluginModule& module, std::string& detail);
bool goniometerShowsItsOwnEngine (const PluginModule& module, std::string& detail);
bool hostUpdatesWithEditorOpenNotPushedBack (const PluginModule& module, std::string& detail);

} // namespace aaxhost
