// The process-wide GUI objects, made while the library loads and released when it unloads,
// in reverse order. Nothing here decodes pixels or resolves fonts at load: both happen on use.
#include "gui/kit/ZEMGuiGlobals.h"

#include "core/GlobalSettings.h"
#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/interfaces/ZEMBitmap.h"
#include "gui/kit/ZEMBitmapAutoReleaseHandler.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "resources/ZEMImageIds.h"
#include "vstgui/lib/platform/iplatformfactory.h"

namespace
{
// The kit's process-wide drawing state is made on first use. Touching it before any global
// resource exists makes it outlive them: statics are destroyed in reverse order of their
// construction, so the fonts and bitmaps below are released while the kit is still whole.
bool touchKit()
{
  (void)VSTGUI::getPlatformFactory();
  return true;
}
const bool kitReadyBeforeGlobals = touchKit();

// Shared by every editor for the whole process: uncounted, so only the holder frees it.
ZEMBitmap* sharedBitmap(int imageId) { return new Corvelind::CZEMBitmapWrapper(imageId, false); }

// The designer picture also goes out through core's opaque handle; it is cleared again before
// the picture is deleted at unload.
struct DesignerPictureHolder
{
  ZEMBitmapAutoReleaseHandler holder{sharedBitmap(kImageDesignerPicture)};
  DesignerPictureHolder() { globalDesignerPicture = holder.get(); }
  ~DesignerPictureHolder() { globalDesignerPicture = nullptr; }
};

DesignerPictureHolder designerPicture;
ZEMBitmapAutoReleaseHandler panelBackground{sharedBitmap(kImagePanelBackground)};

// A shared font, released with forget at unload.
struct GlobalFont
{
  ZEMFont* font;
  GlobalFont(const char* name, double size) : font(createFont(name, size, 0)) {}
  ~GlobalFont()
  {
    if (font)
      font->forget();
  }
};

GlobalFont verdana12("Verdana", 12.0);
GlobalFont arial14("Arial", 14.0);
GlobalFont arial12("Arial", 12.0);
GlobalFont arial10("Arial", 10.0);
GlobalFont comicSans32("Comic Sans MS", 32.0);
}  // namespace

ZEMFont* globalFontVerdana12 = verdana12.font;
ZEMFont* globalFontArial14 = arial14.font;
ZEMFont* globalFontArial12 = arial12.font;
ZEMFont* globalFontArial10 = arial10.font;
ZEMFont* globalFontComicSans32 = comicSans32.font;

ZEMBitmap* globalPanelBackground() { return panelBackground.get(); }

ColourRecord globalGrey184 = ColourRecord::make(184, 184, 184, 255);
ColourRecord globalGrey219 = ColourRecord::make(219, 219, 219, 255);
ColourRecord globalGrey250 = ColourRecord::make(250, 250, 250, 255);

int32_t globalKnobMode = 0;
