// Option menu entry with a bounded text.
#include "gui/controls/OptionMenuItem.h"

#include "gui/interfaces/ZEMTextBuffer.h"

// A default item starts with an empty string rather than whatever the array held.
OptionMenuItem::OptionMenuItem() { text[0] = '\0'; }

OptionMenuItem::OptionMenuItem(const char* newText, const ZEMRect& rect_, bool notSelectable_, int id_)
  : rect(rect_), notSelectable(notSelectable_), id(id_)
{
  // The constructor goes through setText, so the text gets the same bound.
  setText(newText);
}

void OptionMenuItem::setText(const char* newText) { copyTextBounded(text, kTextSize, newText); }
