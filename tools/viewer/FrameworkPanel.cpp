// Builds the framework frame of the viewer.
#include "tools/viewer/FrameworkPanel.h"

#include <memory>

#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/controls/ZEMTextLabelKick.h"
#include "gui/controls/ZEMWebsiteLinkButton.h"

namespace ZemViewer {
namespace {

// The controls keep a pointer to the container they were added to; it lives as long as the
// program.
std::unique_ptr<Corvelind::CZEMViewContainerWrapper> panel;

// An opaque grey with all three colour components at level.
ColourRecord grey (int level) { return ColourRecord::make (level, level, level, 255); }

void addLabel (ZEMViewContainer& container, const ZEMRect& rect, const char* text, ZEMFont* font)
{
	// Every label gets the same tag and a light grey of 220.
	auto* label = new ZEMTextLabelKick (rect, 39);
	label->setText (text);
	label->setFont (font);
	label->setFontColour (grey (220));
	container.addControl (label);
}

void addField (ZEMViewContainer& container, const ZEMRect& rect, int tag, int alignment, const char* text)
{
	// No listener is passed here. The caller picks the tag and the alignment: 0 for HPF, 2 for
	// LPF.
	auto* field = new ZEMTextEdit (rect, tag, nullptr, alignment);
	field->setTextStyle (64);
	field->setText (text);
	field->setFont (globalFontArial10);
	field->setFontColour (grey (200));
	container.addControl (field);
}

} // namespace

VSTGUI::CFrame* makeFrameworkFrame (VSTGUI::IControlListener* listener)
{
	// 405 x 560 points, the same as the expanded panel's size in the editor viewer.
	const VSTGUI::CRect size (0, 0, 405, 560);
	auto* frame = new VSTGUI::CFrame (size, nullptr);
	auto* kit = new Corvelind::CZEMViewContainer (size);
	frame->addView (kit);
	// The wrapper is kept in panel, outside this call, because the controls keep a pointer to it.
	panel = std::make_unique<Corvelind::CZEMViewContainerWrapper> (nullptr, kit, listener);
	panel->setBackgroundBitmap (globalPanelBackground ());

	// title->forget drops this function's reference once the label has been given the font.
	ZEMFont* title = createFont ("Verdana", 24.0, 0);
	addLabel (*panel, {74, 8, 334, 38}, "ZEM vornaScope", title);
	title->forget ();
	// A small "2" placed near the end of the title.
	addLabel (*panel, {321, 1, 331, 31}, "2", globalFontArial10);
	addLabel (*panel, {50, 420, 180, 450}, "DISPLAY CONTROL", globalFontArial10);
	// The two fields sit at the bottom corners, 532..544 down, left- and right-aligned to match
	// their sides.
	addField (*panel, {39, 532, 89, 544}, 31, 0, "HPF");
	addField (*panel, {317, 532, 367, 544}, 34, 2, "LPF");

	// The link takes a warm text colour of its own and sits above the two fields.
	auto* link = new ZEMWebsiteLinkButton ({102, 500, 303, 530}, 41);
	link->setTextColour (ColourRecord::make (208, 196, 182, 255));
	link->setTooltipText ("Visit the maker's web site.");
	panel->addControl (link);
	return frame;
}

} // namespace ZemViewer
