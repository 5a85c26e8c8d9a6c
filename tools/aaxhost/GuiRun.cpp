// Shows the plug-in's editors as a host would while audio runs.
#include "tools/aaxhost/GuiRun.h"

#include "tools/aaxhost/EditorSession.h"
#include "tools/aaxhost/HostDisplay.h"
#include "tools/aaxhost/MeterPolling.h"

namespace aaxhost {

int runGui (const PluginModule& module, const GuiOptions& options, std::FILE* out, std::FILE* err)
{
	zemtools::SignalGenerator::Kind kind;
	// An unknown signal name is refused as a usage error (status 2) before any server or instance
	// is made.
	if (!zemtools::SignalGenerator::kindFromName (options.signal, kind))
	{
		std::fprintf (err, "unknown signal \"%s\"\n", options.signal.c_str ());
		return 2;
	}
	std::string error;
	if (options.privateServer && !startPrivateXServer (error))
	{
		std::fprintf (err, "%s\n", error.c_str ());
		return 1;
	}
	const HostGUI::WindowKind windowKind = options.offscreen ? HostGUI::WindowKind::Offscreen : HostGUI::preferredKind ();
	// --png with an offscreen editor is also refused as a usage error, before any instance exists.
	if (!options.pngFile.empty () && windowKind != HostGUI::WindowKind::X11)
	{
		std::fprintf (err, "--png needs the editor in an X11 window: set DISPLAY or use --xvfb\n");
		return 2;
	}
	EditorSession session (module);
	// Every instance gets its GUI object and the same signal; a failure ends with status 1, and
	// the session's destructor drops the GUI objects before their instances.
	for (int i = 0; i < options.instances; ++i)
	{
		HostInstance* instance = session.addInstance (error);
		if (!instance || !session.guiOf (*instance, error))
		{
			std::fprintf (err, "%s\n", error.c_str ());
			return 1;
		}
		session.setSignal (*instance, kind);
	}
	if (!session.openAll (windowKind, error))
	{
		std::fprintf (err, "%s\n", error.c_str ());
		return 1;
	}
	// Needs at least one instance: the first one's size, meters, scope slot and picture are the
	// ones reported.
	HostInstance& first = *session.instances ().front ();
	const AAX_Point size = session.guiOf (first, error)->viewSize ();
	std::fprintf (out, "%d editor(s) open %s, %.0f x %.0f\n", options.instances,
	              windowKind == HostGUI::WindowKind::X11 ? "in X11 windows" : "offscreen", size.horz, size.vert);
	const int wholeSeconds = static_cast<int> (options.seconds);
	// Steps of at most one second, each followed by a meter line: 2.5 s runs 1000, 1000 and 500
	// ms, reported at 1, 2 and 2.5; 2.0 s stops when nothing is left at the third step.
	for (int second = 0; second <= wholeSeconds; ++second)
	{
		const double left = options.seconds - second;
		if (left <= 0.0)
			break;
		session.run (static_cast<int> ((left < 1.0 ? left : 1.0) * 1000.0));
		zemtools::MeterValues values;
		pollMeters (first, values);
		std::fprintf (out, "%s  goniometer slot %d\n", values.format (second + (left < 1.0 ? left : 1.0)).c_str (),
		              pollScopeSlot (first));
	}
	int result = 0;
	// The picture is taken after all the audio has run and before the editors close; a failed
	// write still closes them.
	if (!options.pngFile.empty ())
	{
		if (session.guiOf (first, error)->writePng (options.pngFile, error))
			std::fprintf (out, "wrote %s\n", options.pngFile.c_str ());
		else
		{
			std::fprintf (err, "%s\n", error.c_str ());
			result = 1;
		}
	}
	session.closeAll ();
	return result;
}

} // namespace aaxhost
