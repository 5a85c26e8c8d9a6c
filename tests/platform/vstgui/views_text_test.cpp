// Text editing by injected clicks and keys, the option menu's pop-up, and the label's shortening.
#include "views_recorder.h"

#include "vstgui/lib/coffscreencontext.h"
#include "vstgui/lib/controls/coptionmenu.h"
#include "vstgui/lib/controls/ctextedit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace ViewsTest {
namespace {

using ::testing::ElementsAre;

// CTextEdit changes are recorded as their committed text and any other control as its value
// through std::to_string, so an option menu set to index 3 records "changed 3.000000".
struct Listener : IControlListener
{
	std::vector<std::string> heard;
	void valueChanged (CControl* control) override
	{
		if (auto edit = dynamic_cast<CTextEdit*> (control))
			heard.push_back (std::string ("changed ") + edit->getText ().get ());
		else
			heard.push_back ("changed " + std::to_string (control->getValue ()));
	}
	void controlBeginEdit (CControl*) override { heard.push_back ("begin"); }
	void controlEndEdit (CControl*) override { heard.push_back ("end"); }
};

// The field starts out holding "12"; the plain view below it gives clicks a target outside the
// field, which takes the focus away from it.
struct TextEditing : ::testing::Test
{
	OpenFrame frame;
	Listener listener;
	CTextEdit* edit = new CTextEdit (CRect (10, 10, 110, 30), &listener, 7, "12");
	CView* other = new CView (CRect (10, 50, 110, 70));

	void SetUp () override
	{
		frame->addView (edit);
		frame->addView (other);
	}
	void click (CPoint p, int32_t buttons = kLButton)
	{
		// Down and up at the same point make one complete click, as the frame receives it from the
		// window.
		frame->platformOnMouseDown (p, buttons);
		frame->platformOnMouseUp (p, buttons);
	}
	void type (const char* text)
	{
		// Each byte is sent as its own key, so only single-byte characters can be typed this way;
		// multi-byte characters are sent by code point through makeCharKey.
		for (; *text; ++text)
		{
			VstKeyCode key = makeCharKey (*text);
			frame->platformOnKeyDown (key);
		}
	}
	int32_t press (VirtualKey virt)
	{
		VstKeyCode key = makeVirtualKey (virt);
		// Gives back the frame's answer: 1 when the key was handled, -1 when it was not.
		return frame->platformOnKeyDown (key);
	}
};

TEST_F (TextEditing, ClickOpensTypingChangesEnterCommitsAndDropsTheFocus)
{
	click (CPoint (20, 20));
	ASSERT_TRUE (edit->isTextEditorOpen ());
	EXPECT_EQ (frame->getFocusView (), edit);
	// The editor opens with "12" fully selected; End collapses the caret to 2, Back removes '2',
	// "5.5" makes "15.5" with the caret at 4, and two Lefts put the caret at 2, in front of '.'.
	press (VKEY_END);
	press (VKEY_BACK);
	type ("5.5");
	press (VKEY_LEFT);
	press (VKEY_LEFT);
	press (VKEY_DELETE);
	EXPECT_EQ (edit->getEditText (), "155") << "Delete takes the point after the caret";
	EXPECT_STREQ (edit->getText ().get (), "12") << "nothing committed while typing";
	EXPECT_EQ (press (VKEY_RETURN), 1);
	EXPECT_FALSE (edit->isTextEditorOpen ());
	EXPECT_STREQ (edit->getText ().get (), "155");
	EXPECT_THAT (listener.heard, ElementsAre ("changed 155"));
	// The frame's focus is dropped when the edit is committed, not merely when the editor closes.
	EXPECT_EQ (frame->getFocusView (), nullptr);
}

TEST_F (TextEditing, EscapeDropsTheTypedText)
{
	click (CPoint (20, 20));
	type ("99");
	press (VKEY_ESCAPE);
	EXPECT_FALSE (edit->isTextEditorOpen ());
	EXPECT_STREQ (edit->getText ().get (), "12");
	EXPECT_TRUE (listener.heard.empty ());
}

TEST_F (TextEditing, ClickingElsewhereCommitsThroughTheFocusLoss)
{
	click (CPoint (20, 20));
	type ("3");
	// This lands on the other view; the field's loss of focus commits "3", which replaced the
	// fully selected "12".
	click (CPoint (20, 60));
	EXPECT_FALSE (edit->isTextEditorOpen ());
	EXPECT_THAT (listener.heard, ElementsAre ("changed 3")) << "the typed text replaced the selected old one";
}

TEST_F (TextEditing, DoubleClickStyleOpensOnlyOnADoubleClick)
{
	// Added to the existing style bits so the field's other style settings stay in effect.
	edit->setStyle (edit->getStyle () | CTextEdit::kDoubleClickStyle);
	click (CPoint (20, 20));
	EXPECT_FALSE (edit->isTextEditorOpen ());
	click (CPoint (20, 20), kLButton | kDoubleClick);
	EXPECT_TRUE (edit->isTextEditorOpen ());
}

TEST_F (TextEditing, StringToValueTurnsTheCommittedTextIntoTheValue)
{
	edit->setStringToValueFunction ([] (UTF8StringPtr txt, float& result, CTextEdit*) {
		// Dividing by 100 makes typed "50" commit as the value 0.5, showing that the converter's
		// result, not the text, becomes the value.
		result = std::strtof (txt, nullptr) / 100.f;
		return true;
	});
	click (CPoint (20, 20));
	type ("50");
	press (VKEY_ENTER);
	EXPECT_FLOAT_EQ (edit->getValue (), 0.5f);
}

TEST_F (TextEditing, MultiByteCharactersAreTypedAndErasedWhole)
{
	click (CPoint (20, 20));
	press (VKEY_END);
	// Code point U+20AC enters the text as three UTF-8 bytes, and the single Back that follows
	// removes all three.
	VstKeyCode euro = makeCharKey (0x20AC);
	frame->platformOnKeyDown (euro);
	EXPECT_EQ (edit->getEditText (), "12\xE2\x82\xAC");
	press (VKEY_BACK);
	EXPECT_EQ (edit->getEditText (), "12");
	// A Control-modified character is answered with -1 and leaves the text untouched.
	VstKeyCode control = makeCharKey ('z', MODIFIER_CONTROL);
	EXPECT_EQ (frame->platformOnKeyDown (control), -1) << "shortcuts are not typed";
	EXPECT_EQ (edit->getEditText (), "12");
}

// The editor opens with all of its text selected, as platform text editors do, so a new value
// replaces the old one; the usual keys move the caret and change the selection.
TEST_F (TextEditing, KeysActOnTheSelectionAsInPlatformTextEditors)
{
	const auto ch = [] (int32_t c, unsigned char modifier = 0) { return makeCharKey (c, modifier); };
	const auto key = [] (VirtualKey v, unsigned char modifier = 0) { return makeVirtualKey (v, modifier); };
	const VstKeyCode end = key (VKEY_END), home = key (VKEY_HOME), left = key (VKEY_LEFT), right = key (VKEY_RIGHT);
	const VstKeyCode shiftLeft = key (VKEY_LEFT, MODIFIER_SHIFT), shiftRight = key (VKEY_RIGHT, MODIFIER_SHIFT);
	const VstKeyCode back = key (VKEY_BACK), del = key (VKEY_DELETE);
	// Each case gives the starting text, the keys pressed, the expected text and the selection as
	// byte offsets; equal start and end mean a bare caret. Left with a selection collapses to its
	// start: "250", End, Shift-Left twice selects 1..3, Left puts the caret at 1, and '.' gives
	// "2.50" with the caret at 2. In "2€0" the euro counts as 3 bytes, so the selection runs 1..5.
	const struct
	{
		const char* text;
		std::vector<VstKeyCode> keys;
		const char* edited;
		size_t selectionStart, selectionEnd;
	} cases[] = {
	    {"10", {}, "10", 0, 2},
	    {"10", {ch ('5'), ch ('0')}, "50", 2, 2},
	    {"0", {ch ('5'), ch ('0')}, "50", 2, 2},
	    {"10", {key (VKEY_SPACE)}, " ", 1, 1},
	    {"10", {back}, "", 0, 0},
	    {"10", {del}, "", 0, 0},
	    {"10", {end, ch ('5')}, "105", 3, 3},
	    {"10", {home, ch ('5')}, "510", 1, 1},
	    {"10", {left, ch ('5')}, "510", 1, 1},
	    {"10", {right, ch ('5')}, "105", 3, 3},
	    {"250", {end, shiftLeft}, "250", 2, 3},
	    {"250", {end, shiftLeft, ch ('9')}, "259", 3, 3},
	    {"250", {end, shiftLeft, shiftLeft, back}, "2", 1, 1},
	    {"250", {home, shiftRight, shiftRight, del}, "0", 0, 0},
	    {"250", {home, shiftRight, right, ch ('.')}, "2.50", 2, 2},
	    {"250", {end, shiftLeft, shiftLeft, left, ch ('.')}, "2.50", 2, 2},
	    {"250", {home, key (VKEY_END, MODIFIER_SHIFT), ch ('7')}, "7", 1, 1},
	    {"250", {right, key (VKEY_HOME, MODIFIER_SHIFT)}, "250", 0, 3},
	    {"250", {end, ch ('a', MODIFIER_CONTROL)}, "250", 0, 3},
	    {"250", {end, ch ('A', MODIFIER_CONTROL | MODIFIER_SHIFT), ch ('1')}, "1", 1, 1},
	    {"2\xE2\x82\xAC" "0", {end, shiftLeft, shiftLeft}, "2\xE2\x82\xAC" "0", 1, 5},
	    {"2\xE2\x82\xAC" "0", {end, shiftLeft, shiftLeft, back}, "2", 1, 1},
	};
	for (const auto& c : cases)
	{
		// The index of the case in the array, worked out from pointer distance, identifies the
		// failing case.
		const std::string name = "case " + std::to_string (&c - cases);
		edit->setText (c.text);
		click (CPoint (20, 20));
		ASSERT_TRUE (edit->isTextEditorOpen ()) << name;
		// Every key, selection keys and Control-A included, must be reported as handled.
		for (VstKeyCode k : c.keys)
			EXPECT_EQ (frame->platformOnKeyDown (k), 1) << name;
		EXPECT_EQ (edit->getEditText (), c.edited) << name;
		EXPECT_EQ (edit->getSelectionStart (), c.selectionStart) << name;
		EXPECT_EQ (edit->getSelectionEnd (), c.selectionEnd) << name;
		// Escape closes without committing, so the next case's setText and click start from a
		// closed editor.
		press (VKEY_ESCAPE);
	}
}

// A value pushed into an open editor replaces what it shows, selected as on opening.
TEST_F (TextEditing, TextSetWhileOpenIsShownAllSelected)
{
	click (CPoint (20, 20));
	press (VKEY_END);
	// End left a bare caret at 2; the new text comes back fully selected, so the typed '5'
	// replaces all of it.
	edit->setText ("440");
	EXPECT_EQ (edit->getEditText (), "440");
	EXPECT_EQ (edit->getSelectionStart (), 0u);
	EXPECT_EQ (edit->getSelectionEnd (), 3u);
	type ("5");
	press (VKEY_RETURN);
	EXPECT_THAT (listener.heard, ElementsAre ("changed 5"));
}

TEST_F (TextEditing, RemovingTheFieldWhileEditingEndsTheEditWithoutCommit)
{
	// Holds an extra reference, because removeView with true releases the field and the test still
	// inspects it afterwards; forget balances it at the end.
	edit->remember ();
	click (CPoint (20, 20));
	type ("7");
	frame->removeView (edit, true);
	EXPECT_FALSE (edit->isTextEditorOpen ());
	EXPECT_STREQ (edit->getText ().get (), "12");
	EXPECT_TRUE (listener.heard.empty ());
	EXPECT_EQ (frame->getFocusView (), nullptr);
	edit->forget ();
}

struct OptionMenu : ::testing::Test
{
	OpenFrame frame {CRect (0, 0, 300, 300)};
	Listener listener;
	COptionMenu* menu = new COptionMenu (CRect (10, 10, 110, 30), &listener, 3);

	// Indices 0 to 3 are "70%", a title, a separator and "100%"; the tests rely on this order.
	void SetUp () override
	{
		frame->addView (menu);
		menu->addEntry ("70%");
		menu->addEntry ("Heading", -1, CMenuItem::kTitle);
		menu->addSeparator ();
		menu->addEntry ("100%");
	}
	void click (CPoint p)
	{
		frame->platformOnMouseDown (p, kLButton);
		frame->platformOnMouseUp (p, kLButton);
	}
	// The middle of entry i of the open pop-up (the list opens under the control).
	static CPoint entry (int i) { return CPoint (20, 30 + 18 * i + 9); }
};

TEST_F (OptionMenu, PopupPickSetsTheValueAndTellsTheListenerAfterClosing)
{
	click (CPoint (20, 20));
	ASSERT_TRUE (menu->isInPopup ());
	EXPECT_EQ (frame->getNbViews (), 2u) << "the pop-up lies over the frame";
	// entry (3) is the middle of the fourth row: y = 30 + 18·3 + 9 = 93.
	click (entry (3));
	EXPECT_FALSE (menu->isInPopup ());
	EXPECT_EQ (frame->getNbViews (), 1u);
	EXPECT_EQ (menu->getCurrentIndex (), 3);
	// The listener hears begin, the change and end together once the pop-up has closed.
	EXPECT_THAT (listener.heard, ElementsAre ("begin", "changed 3.000000", "end"));
}

TEST_F (OptionMenu, TitlesAndSeparatorsCannotBePickedAndAClickOutsideClosesWithoutAPick)
{
	click (CPoint (20, 20));
	// Entries 1 and 2 are the title and the separator.
	click (entry (1));
	click (entry (2));
	EXPECT_TRUE (menu->isInPopup ()) << "clicks on a title or a separator leave it open";
	click (CPoint (250, 250));
	EXPECT_FALSE (menu->isInPopup ());
	EXPECT_TRUE (listener.heard.empty ());
}

TEST_F (OptionMenu, ClosingTheFrameWhileThePopupIsOpenClosesItSafely)
{
	click (CPoint (20, 20));
	ASSERT_TRUE (menu->isInPopup ());
	// The frame releases the pop-up before it tells the menu it was removed.
	frame->close ();
	// Clearing the pointer stops OpenFrame's destructor from closing the frame a second time.
	frame.frame = nullptr;
}

TEST_F (OptionMenu, EntriesAndCurrentEntry)
{
	EXPECT_FALSE (menu->setCurrent (2)) << "a separator cannot be the current entry";
	// setCurrent refuses the separator, but a value goes straight to an index, whatever the entry
	// at that index is.
	menu->setValue (2.f);
	EXPECT_EQ (menu->getCurrentIndex (), 2) << "the value step takes any entry";
	EXPECT_TRUE (menu->setCurrent (3));
	// Without the separator, the entry at index 3 counts as the third entry, index 2.
	EXPECT_EQ (menu->getCurrentIndex (false), 2) << "counted without the separator";
	EXPECT_FALSE (menu->setCurrent (4));
	EXPECT_TRUE (menu->removeEntry (0));
	EXPECT_EQ (menu->getNbEntries (), 3);
	EXPECT_STREQ (menu->getEntry (0)->getTitle ().get (), "Heading");
	// After the removal only indices 0..2 exist.
	EXPECT_FALSE (menu->removeEntry (3));
	menu->removeAllEntry ();
	EXPECT_FALSE (menu->popup ()) << "nothing to show";
}

// A value that names no index (not finite, or beyond any count of entries) leaves no current
// entry instead of an undefined conversion.
TEST_F (OptionMenu, ValueThatNamesNoIndexLeavesNoCurrentEntry)
{
	const float values[] = {std::numeric_limits<float>::quiet_NaN (), std::numeric_limits<float>::infinity (),
	                        -std::numeric_limits<float>::infinity (), 1e10f, -1e10f};
	for (float value : values)
	{
		// Reset to a valid index on every pass so that -1 can only come from the value set next.
		menu->setValue (1.f);
		ASSERT_EQ (menu->getCurrentIndex (), 1);
		menu->setValue (value);
		EXPECT_EQ (menu->getCurrentIndex (), -1) << value;
		EXPECT_EQ (menu->getCurrent (), nullptr);
	}
}

// Columns (device pixels at scale 1) of a render that hold red ink in the rows top..bottom.
std::pair<int, int> redColumns (CBitmap* bitmap, int top, int bottom)
{
	// Scans the rows from top up to bottom, stopping each row when setPosition fails past the
	// right edge, and keeps the smallest and largest column of reddish ink; both stay -1 when
	// nothing matches or no pixel access can be made.
	int first = -1, last = -1;
	auto access = CBitmapPixelAccess::create (bitmap, false);
	for (uint32_t y = static_cast<uint32_t> (top); access && y < static_cast<uint32_t> (bottom); ++y)
	{
		for (uint32_t x = 0; access->setPosition (x, y); ++x)
		{
			CColor c;
			access->getColor (c);
			if (c.alpha > 100 && c.red > 150 && c.green < 100)
			{
				first = first < 0 ? static_cast<int> (x) : std::min (first, static_cast<int> (x));
				last = std::max (last, static_cast<int> (x));
			}
		}
	}
	return {first, last};
}

// The open editor shows the text being typed where the closed field shows its text (within the
// text inset), and its caret after that text.
TEST_F (TextEditing, OpenEditorDrawsItsTextAndCaretWithinTheTextInset)
{
	edit->setHoriAlign (kLeftText);
	// With the field at x 10 and an inset of 20, left-aligned text should start at column 30 or a
	// few columns after it.
	edit->setTextInset (CPoint (20, 0));
	edit->setFontColor (kRedCColor);
	// Transparent background and frame leave the font colour as the only red ink in the render.
	edit->setBackColor (CColor (0, 0, 0, 0));
	edit->setFrameColor (CColor (0, 0, 0, 0));
	const auto closed = redColumns (frame->render ()->getBitmap (), 10, 30);
	ASSERT_GE (closed.first, 30) << "text starts after the inset";
	ASSERT_LT (closed.first, 34);

	click (CPoint (50, 20));
	ASSERT_TRUE (edit->isTextEditorOpen ());
	const auto open = redColumns (frame->render ()->getBitmap (), 10, 30);
	EXPECT_EQ (open.first, closed.first) << "the typed text starts where the field's text does";
	// The caret may extend the red ink by at most three columns past the end of the closed field's
	// text.
	EXPECT_GE (open.second, closed.second) << "the caret stands after the text";
	EXPECT_LE (open.second, closed.second + 3);
}

// Pixels of a render in the rows top..bottom where a blue highlight shows.
int highlightedPixels (CBitmap* bitmap, int top, int bottom)
{
	// Counts bluish pixels, mostly blue with little red; white text on a black background never
	// meets this test, so only the highlight is counted.
	int count = 0;
	auto access = CBitmapPixelAccess::create (bitmap, false);
	for (uint32_t y = static_cast<uint32_t> (top); access && y < static_cast<uint32_t> (bottom); ++y)
	{
		for (uint32_t x = 0; access->setPosition (x, y); ++x)
		{
			CColor c;
			access->getColor (c);
			if (c.blue > 120 && c.red < 100 && c.blue > c.green)
				++count;
		}
	}
	return count;
}

// The selection the editor opens with is seen (behind the text); once collapsed it is not.
TEST_F (TextEditing, TheSelectionIsShownBehindTheText)
{
	edit->setFontColor (kWhiteCColor);
	edit->setBackColor (kBlackCColor);
	click (CPoint (50, 20));
	ASSERT_TRUE (edit->isTextEditorOpen ());
	EXPECT_GT (highlightedPixels (frame->render ()->getBitmap (), 10, 30), 0) << "the selected text is highlighted";
	// End collapses the selection into a caret, which leaves nothing highlighted.
	press (VKEY_END);
	EXPECT_EQ (highlightedPixels (frame->render ()->getBitmap (), 10, 30), 0) << "no selection, no highlight";
}

TEST (Popup, NeedsAnOpenFrame)
{
	// The menu is never added to a frame, so it has no open frame to pop up in, and forget
	// releases the only reference.
	auto menu = new COptionMenu (CRect (0, 0, 10, 10), nullptr, 0);
	menu->addEntry ("a");
	EXPECT_FALSE (menu->popup ());
	menu->forget ();
}

TEST (TextLabel, ShortensTheTextToItsWidthWhenAsked)
{
	auto frame = new CFrame (CRect (0, 0, 60, 20), nullptr);
	auto label = new CTextLabel (CRect (0, 0, 60, 20), "A rather long preset name");
	frame->addView (label);
	frame->render ();
	// The label shortens nothing until a truncate mode has been set.
	EXPECT_TRUE (label->getTruncatedText ().empty ()) << "no shortening unless asked";
	label->setTextTruncateMode (CTextLabel::kTruncateTail);
	frame->render ();
	const std::string shortened = label->getTruncatedText ().getString ();
	ASSERT_FALSE (shortened.empty ());
	EXPECT_EQ (shortened.substr (0, 2), "A ");
	// Tail mode keeps the start and ends in "..", while head mode starts with "..".
	EXPECT_EQ (shortened.substr (shortened.size () - 2), "..");
	label->setTextTruncateMode (CTextLabel::kTruncateHead);
	frame->render ();
	EXPECT_EQ (label->getTruncatedText ().getString ().substr (0, 2), "..");
	frame->forget ();
}

} // namespace
} // namespace ViewsTest
