// Pop-up menu button: the pop-up containers, their placement, opening and closing.
#include "gui/controls/ZEMCustomizableOptionMenuPackageHandler.h"

#include <cmath>

#include "gui/controls/ZEMCustomizableOptionMenu.h"
#include "gui/controls/ZEMCustomizableOptionMenuMouseCatcher.h"
#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "gui/interfaces/ZEMViewContainer.h"

// The button starts with kHandlerTag until setTag gives it another.
ZEMCustomizableOptionMenuPackageHandler::ZEMCustomizableOptionMenuPackageHandler(const ZEMRect& rect)
  : ZEMKickButton(rect, kHandlerTag)
{
  reportMouseDown = false;
}

ZEMCustomizableOptionMenuPackageHandler::~ZEMCustomizableOptionMenuPackageHandler()
{
  // Closing first takes the pop-up out of the engine before its containers are deleted.
  closePopup();
  // The engine hands out the container objects and nobody else keeps them; the view tree
  // below them goes with them or with the frame.
  delete menuContainer;
  delete popupContainer;
  menuContainer = nullptr;
  popupContainer = nullptr;
  // A list that never reached a container has no peer to free it (a menu filled but never
  // opened); one with a peer belongs to it.
  if (menu && !menu->getPeer())
  {
    // The owner is cleared before the delete, so the list's destructor does not call forgetMenu on
    // this half-destroyed handler.
    menu->setOwner(nullptr);
    delete menu;
  }
  else if (menu)
  {
    // A list with a peer is left alive. Without an owner, it no longer calls back into this
    // handler.
    menu->setOwner(nullptr);
  }
  menu = nullptr;
}

ZEMMasterGraphicalEngine* ZEMCustomizableOptionMenuPackageHandler::parentEngine() const
{
  // Without a parent container there is no engine, and the pop-up can neither be built nor opened.
  return parentContainer ? parentContainer->getGraphicalEngine() : nullptr;
}

ZEMCustomizableOptionMenuMouseCatcher* ZEMCustomizableOptionMenuPackageHandler::getCatcher(int index) const
{
  return index >= 0 && index < kCatcherCount ? catchers[index] : nullptr;
}

// The pointer is cleared only when it is this handler's list, so a stray call changes nothing.
void ZEMCustomizableOptionMenuPackageHandler::forgetMenu(ZEMCustomizableOptionMenu* gone)
{
  // The catchers go with the same pop-up tree, possibly before the list: they are not touched.
  if (menu == gone)
    menu = nullptr;
}

void ZEMCustomizableOptionMenuPackageHandler::setValue(double v)
{
  // The base class updates first, then the list. The list's selection therefore follows values
  // from outside even while the pop-up is closed.
  ZEMKickButton::setValue(v);
  if (menu)
    menu->setValue(v);
}

void ZEMCustomizableOptionMenuPackageHandler::setTag(int newTag)
{
  // Returning on an equal tag stops the list's echo from bouncing back here.
  if (newTag == tag)
    return;
  // Stored first: the menu passes the tag back, and finds it already set.
  tag = newTag;
  if (newTag >= 0 && peer)
    peer->setTag(newTag);
  if (menu)
    menu->setTag(newTag);
  // Catchers stay null until the pop-up containers are built, and those are skipped.
  for (ZEMCustomizableOptionMenuMouseCatcher* catcher : catchers)
  {
    if (catcher)
      catcher->setTag(newTag);
  }
}

ZEMCustomizableOptionMenu* ZEMCustomizableOptionMenuPackageHandler::getOptionMenu()
{
  if (!menu)
    createOptionMenu();
  return menu;
}

void ZEMCustomizableOptionMenuPackageHandler::createOptionMenu()
{
  // The standard size is set first, because instantiateOptionMenu builds the list from menuRect.
  menuRect = ZEMRect{0.0, 0.0, kMenuWidth, kMenuHeight};
  menu = instantiateOptionMenu();
  if (menu)
    menu->setOwner(this);
}

ZEMCustomizableOptionMenu* ZEMCustomizableOptionMenuPackageHandler::instantiateOptionMenu()
{
  return new ZEMCustomizableOptionMenu(menuRect, tag);
}

void ZEMCustomizableOptionMenuPackageHandler::createPopupContainers()
{
  ZEMMasterGraphicalEngine* engine = parentEngine();
  // The containers are built at most once, and only when an engine and a list exist.
  if (!engine || !menu || menuContainer || popupContainer)
    return;
  menuRect = ZEMRect{0.0, 0.0, kMenuWidth, kMenuHeight};
  const ColourRecord clear = ColourRecord::make(0, 0, 0, 0);
  ZEMViewContainer* list = engine->createViewContainer(menuRect);
  if (!list)
    return;
  ZEMViewContainer* cover = engine->createViewContainer(ZEMRect{0.0, 0.0, kPopupWidth, kPopupHeight});
  if (!cover)
  {
    // If the cover fails, the list container goes too. Neither member is set, so the next click
    // tries again.
    delete list;
    return;
  }
  // The members are stored only once both containers exist.
  menuContainer = list;
  popupContainer = cover;
  menuContainer->setBackgroundColor(clear);
  menuContainer->addControl(menu);
  popupContainer->setBackgroundColor(clear);
  for (ZEMCustomizableOptionMenuMouseCatcher*& catcher : catchers)
  {
    // Each catcher starts with an empty rectangle. openPopup sizes them around the placed list.
    catcher = new ZEMCustomizableOptionMenuMouseCatcher(ZEMRect{}, tag);
    catcher->setMenu(menu);
    popupContainer->addControl(catcher);
  }
  // The list container is added after the catchers, inside the cover.
  popupContainer->addViewContainer(menuContainer);
  open = false;
}

ZEMRect ZEMCustomizableOptionMenuPackageHandler::placedMenuRect(double w, double h) const
{
  // The anchor is the button's top-left corner in engine coordinates, set in onMouseDown.
  const double ax = anchor.x, ay = anchor.y;
  const double bw = viewRect.getWidth(), bh = viewRect.getHeight();
  ZEMRect r;
  switch (placementMode)
  {
    case kPlaceAbove:
      // The list ends 1 pixel above the button. For an anchor y of 200 and a height of 68, it
      // spans 131..199.
      r = ZEMRect{ax, ay - h - 1.0, ax + w, ay - 1.0};
      break;
    case kPlaceBelowLeftAligned:
      r = ZEMRect{ax, ay + bh + 1.0, ax + w, ay + bh + 1.0 + h};
      break;
    default:  // right edges aligned for a list of the standard width
      // With w equal to kMenuWidth, the list's right edge meets the button's right edge, at ax +
      // bw.
      r = ZEMRect{ax + bw - kMenuWidth, ay + bh + 1.0, ax + bw - kMenuWidth + w, ay + bh + 1.0 + h};
      break;
  }
  // The offset is added in every placement mode.
  r.left += placementOffset.x;
  r.right += placementOffset.x;
  r.top += placementOffset.y;
  r.bottom += placementOffset.y;
  return r;
}

void ZEMCustomizableOptionMenuPackageHandler::openPopup()
{
  // A pop-up opens only after createPopupContainers succeeded and while it is closed.
  if (open || !menu || !menuContainer || !popupContainer)
    return;
  ZEMMasterGraphicalEngine* engine = parentEngine();
  if (!engine)
    return;
  // The layout runs first, so the list's view size reflects every item added since.
  menu->layoutIfNeeded();
  const ZEMRect& own = menu->getViewSize();
  // Only the list's size is kept here. Its position comes from placedMenuRect.
  menuRect = ZEMRect{0.0, 0.0, own.getWidth(), own.getHeight()};
  const ZEMRect placed = placedMenuRect(menuRect.getWidth(), menuRect.getHeight());
  menuRect = placed;
  menuContainer->setViewSize(placed);

  const double L = placed.left, T = placed.top, R = placed.right, B = placed.bottom;
  // The four strips wind around the list with 1-pixel gaps. For a list at 100,50..220,118: left
  // strip 0,0..99,118; top strip 100,0..right edge,49; right strip 221,50..right edge,bottom;
  // bottom strip 0,119..220,bottom.
  const ZEMRect cover[kCatcherCount] = {
    ZEMRect{0.0, 0.0, L - 1.0, B},
    ZEMRect{L, 0.0, kPopupWidth, T - 1.0}.normalised(),
    ZEMRect{R + 1.0, T, kPopupWidth, kPopupHeight}.normalised(),
    ZEMRect{0.0, B + 1.0, R, kPopupHeight}.normalised(),
  };
  for (int i = 0; i < kCatcherCount; ++i)
  {
    if (catchers[i])
      catchers[i]->setViewSize(cover[i]);
  }
  engine->addViewContainer(popupContainer);
  // The engine is remembered, so closePopup removes the cover from the same engine it was added
  // to.
  popupEngine = engine;
  open = true;
}

void ZEMCustomizableOptionMenuPackageHandler::closePopup()
{
  if (!open || !menuContainer || !popupContainer)
    return;
  if (popupEngine)
    popupEngine->removeViewContainer(popupContainer);
  open = false;
}

MouseResult ZEMCustomizableOptionMenuPackageHandler::onMouseDown(ZEMPoint& where, int& buttons)
{
  // With doubleClickOnly set, a single left click does nothing.
  if (!(buttons & kButtonLeft) || (doubleClickOnly && !(buttons & kButtonDoubleClick)))
    return kMouseHandledNoTracking;
  pressed = true;
  if (ZEMMasterGraphicalEngine* engine = parentEngine())
  {
    mousePosition = engine->getMousePosition();
    // The button origin is shifted by the gap between the engine's mouse position and the local
    // click point. With left 10, where.x 15 and mouse.x 115, the anchor x is 110.
    anchor = ZEMPoint{viewRect.left + mousePosition.x - where.x, viewRect.top + mousePosition.y - where.y};
    if (!menu)
      createOptionMenu();
    if (!menuContainer || !popupContainer)
      createPopupContainers();
    // Each accepted click toggles the pop-up.
    if (open)
      closePopup();
    else
      openPopup();
  }
  invalidate();
  return kMouseHandled;
}

void ZEMCustomizableOptionMenuPackageHandler::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  const double L = viewRect.left, T = viewRect.top, R = viewRect.right, B = viewRect.bottom;
  // A rounded rectangle of radius 4 from four corner circles and two crossing rectangles.
  context->setFillColor(ColourRecord::make(94, 96, 97, 255));
  // Each corner circle is 8 across, matching the 4-pixel insets of the two rectangles.
  context->drawEllipse(ZEMRect{L, T, L + 8.0, T + 8.0}, kZEMDrawFilled);
  context->drawEllipse(ZEMRect{R - 8.0, T, R, T + 8.0}, kZEMDrawFilled);
  context->drawEllipse(ZEMRect{L, B - 8.0, L + 8.0, B}, kZEMDrawFilled);
  context->drawEllipse(ZEMRect{R - 8.0, B - 8.0, R, B}, kZEMDrawFilled);
  context->drawRect(ZEMRect{L, T + 4.0, R, B - 4.0}, kZEMDrawFilled);
  context->drawRect(ZEMRect{L + 4.0, T, R - 4.0, B}, kZEMDrawFilled);

  const ColourRecord ink = hovered ? ColourRecord::make(240, 240, 240, 255) : ColourRecord::make(210, 210, 210, 255);
  context->setFrameColor(ink);
  context->setLineWidth(1.0);
  // The middle line is rounded up from half the height. A height of 21 puts it 11 below the top.
  const double y = T + std::ceil(viewRect.getHeight() * 0.5);
  // Three 10-pixel lines, 3 apart, end 4 pixels inside the right edge.
  for (double dy : {-3.0, 0.0, 3.0})
    context->drawLineXY(R - 14.0, y + dy, R - 4.0, y + dy);

  if (menu)
  {
    const OptionMenuItem* selected = menu->getItem(menu->getSelectedIndex());
    context->setFontColor(ink);
    context->setFont(globalFontArial10);
    // With no selection, the button shows an empty string.
    context->drawStringInRect(selected ? selected->text : "", viewRect, kZEMAlignCentre);
  }
}
