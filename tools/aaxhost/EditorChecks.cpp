// The host's checks of the GUI object and its editor.
#include "tools/aaxhost/EditorChecks.h"

#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_IString.h"
#include "tools/aaxhost/EditorSession.h"
#include "tools/aaxhost/MeterPolling.h"
#include "tools/aaxhost/PluginModule.h"

#include <cstdio>

namespace aaxhost {

namespace {

using Kind = zemtools::SignalGenerator::Kind;

// Long enough for a few of the editors' 33 ms ticks and the paints after them.
constexpr int kSettleMilliseconds = 150;
// The goniometer's place in the panel, below the 52-point bar, in points at zoom 1.
constexpr double kScopeLeft = 22.0, kScopeTop = 52.0 + 44.0, kScopeRight = 302.0, kScopeBottom = 52.0 + 324.0;
constexpr double kPanelWidth = 405.0;

std::string text (const char* format, long long a = 0, long long b = 0, long long c = 0)
{
	char buffer[240];
	std::snprintf (buffer, sizeof (buffer), format, a, b, c);
	return buffer;
}

// The picture of an open editor, which must show more than a blank window.
bool takePicture (const HostGUI& gui, WindowPicture& picture, std::string& detail)
{
	if (!picture.take (gui))
	{
		detail = "the editor's window cannot be read";
		return false;
	}
	if (picture.colourCount () < 16)
	{
		detail = text ("the editor's window shows %lld colours: nothing was drawn", picture.colourCount ());
		return false;
	}
	return true;
}

bool sizeIsTheEditors (const HostGUI& gui, std::string& detail)
{
	const AAX_Point size = gui.viewSize ();
	if (size.horz < 283.0f || size.vert < 300.0f || size.horz > 1620.0f)
	{
		detail = text ("the view size is %lld x %lld", static_cast<long long> (size.horz), static_cast<long long> (size.vert));
		return false;
	}
	return true;
}

} // namespace

bool editorOpensAndClosesWhileProcessing (const PluginModule& module, std::string& detail)
{
	EditorSession session (module);
	HostInstance* instance = session.addInstance (detail);
	HostGUI* gui = instance ? session.guiOf (*instance, detail) : nullptr;
	if (!gui)
		return false;
	session.setSignal (*instance, Kind::Noise);
	const HostGUI::WindowKind kind = HostGUI::preferredKind ();
	for (int round = 0; round < 20; ++round)
	{
		if (!gui->open (kind, detail))
			return false;
		// Every other round the audio runs only while the editor is open, else also while closed.
		session.run (round % 5 == 0 ? kSettleMilliseconds : 40);
		if (!sizeIsTheEditors (*gui, detail))
			return false;
		if (kind == HostGUI::WindowKind::X11 && round % 5 == 0)
		{
			WindowPicture picture;
			if (!takePicture (*gui, picture, detail))
			{
				detail = text ("round %lld: ", round) + detail;
				return false;
			}
		}
		gui->close ();
		if (round % 2 == 1)
			session.run (20);
	}
	if (module.canUnloadNow (nullptr) == ACF_OK)
	{
		detail = "ACFCanUnloadNow agrees while a GUI object lives";
		return false;
	}
	return true;
}

bool twoEditorsAtOnce (const PluginModule& module, std::string& detail)
{
	EditorSession session (module);
	HostInstance* first = session.addInstance (detail);
	HostInstance* second = first ? session.addInstance (detail) : nullptr;
	if (!second || !session.guiOf (*first, detail) || !session.guiOf (*second, detail))
		return false;
	session.setSignal (*first, Kind::Mono);
	session.setSignal (*second, Kind::Inverted);
	const HostGUI::WindowKind kind = HostGUI::preferredKind ();
	if (!session.openAll (kind, detail))
		return false;
	session.run (kSettleMilliseconds);
	for (HostInstance* instance : {first, second})
	{
		HostGUI& gui = *session.guiOf (*instance, detail);
		if (!gui.isOpen () || !sizeIsTheEditors (gui, detail))
			return false;
		WindowPicture picture;
		if (kind == HostGUI::WindowKind::X11 && !takePicture (gui, picture, detail))
			return false;
	}
	// The first closes while the second keeps running, then the second.
	session.guiOf (*first, detail)->close ();
	session.run (60);
	WindowPicture picture;
	if (kind == HostGUI::WindowKind::X11 && !takePicture (*session.guiOf (*second, detail), picture, detail))
	{
		detail = "after the other editor closed: " + detail;
		return false;
	}
	session.closeAll ();
	session.run (20);
	return true;
}

bool goniometerShowsItsOwnEngine (const PluginModule& module, std::string& detail)
{
	if (HostGUI::preferredKind () != HostGUI::WindowKind::X11)
	{
		detail = "needs an X display (set DISPLAY, or --xvfb)";
		return false;
	}
	// Runs of three neighbouring slots; the middle engine alone hears a signal, and only its own
	// editor's goniometer may change. An editor reading its neighbour's slot shows the change in
	// the wrong window.
	for (const int middle : {12, 40, 61})
	{
		EditorSession session (module);
		std::vector<HostInstance*> watched;
		for (int i = 0; i <= middle + 1; ++i)
		{
			HostInstance* instance = session.addInstance (detail);
			if (!instance)
				return false;
			if (i >= middle - 1)
				watched.push_back (instance);
		}
		for (HostInstance* instance : watched)
			if (!session.guiOf (*instance, detail))
				return false;
		if (!session.openAll (HostGUI::WindowKind::X11, detail))
			return false;
		session.run (kSettleMilliseconds * 2);
		for (size_t i = 0; i < watched.size (); ++i)
			if (pollScopeSlot (*watched[i]) != middle - 1 + static_cast<int> (i))
			{
				detail = text ("instance %lld holds scope slot %lld", middle - 1 + static_cast<long long> (i),
				               pollScopeSlot (*watched[i]));
				return false;
			}
		std::vector<WindowPicture> before (watched.size ()), after (watched.size ());
		for (size_t i = 0; i < watched.size (); ++i)
			if (!takePicture (*session.guiOf (*watched[i], detail), before[i], detail))
				return false;
		session.setSignal (*watched[1], Kind::Noise, 0.7);
		session.run (kSettleMilliseconds * 2);
		int changed[3] = {};
		for (size_t i = 0; i < watched.size (); ++i)
		{
			if (!takePicture (*session.guiOf (*watched[i], detail), after[i], detail))
				return false;
			const double scale = after[i].width / kPanelWidth;
			changed[i] = after[i].differences (before[i], static_cast<int> (kScopeLeft * scale), static_cast<int> (kScopeTop * scale),
			                                   static_cast<int> (kScopeRight * scale), static_cast<int> (kScopeBottom * scale));
		}
		const int area = static_cast<int> ((kScopeRight - kScopeLeft) * (kScopeBottom - kScopeTop));
		// The sounding engine's points cover a good part of its display (less in slow builds,
		// which process fewer blocks in the same time); a silent one's display stays as it was.
		if (changed[1] < area / 200 || changed[0] > area / 500 || changed[2] > area / 500)
		{
			detail = text ("slot %lld sounding: the goniometers of slots %lld.. changed in ", middle, middle - 1) +
			         text ("%lld, %lld, %lld pixels", changed[0], changed[1], changed[2]);
			return false;
		}
	}
	return true;
}

bool hostUpdatesWithEditorOpenNotPushedBack (const PluginModule& module, std::string& detail)
{
	EditorSession session (module);
	HostInstance* instance = session.addInstance (detail);
	HostGUI* gui = instance ? session.guiOf (*instance, detail) : nullptr;
	if (!gui || !gui->open (HostGUI::preferredKind (), detail))
		return false;
	session.run (60);
	HostAutomation& automation = instance->automation ();
	const int requests = automation.setRequests;
	int32_t count = 0;
	instance->parameters ()->GetNumberOfParameters (&count);
	for (int32_t i = 0; i < count; ++i)
	{
		AAX_CString id;
		instance->parameters ()->GetParameterIDFromIndex (i, &id);
		for (double value : {1.0, 0.0, 0.6})
		{
			automation.surfaceSet (id.Get (), value);
			automation.playback (id.Get (), value);
			session.run (5);
		}
	}
	if (automation.setRequests != requests || automation.loopsCut != 0)
	{
		detail = text ("%lld values pushed back to the host, %lld loops cut", automation.setRequests - requests,
		               automation.loopsCut);
		return false;
	}
	return true;
}

} // namespace aaxhost
