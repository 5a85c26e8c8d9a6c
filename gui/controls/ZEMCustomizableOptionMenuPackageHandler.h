// The button of a self-drawn pop-up menu: shows the current choice and opens and closes the
// pop-up. The pop-up is two view containers made through the graphical engine of the button's
// container: one holding the menu list, placed by the button, and one covering the editor with
// four catchers around the list, so that a click outside closes it.
#pragma once

#include "gui/controls/ZEMKickButton.h"

class ZEMCustomizableOptionMenu;
class ZEMCustomizableOptionMenuMouseCatcher;
class ZEMMasterGraphicalEngine;
class ZEMViewContainer;

class ZEMCustomizableOptionMenuPackageHandler : public ZEMKickButton
{
public:
  static constexpr int kHandlerTag = 76;
  static constexpr int kCatcherCount = 4;
  static constexpr double kPopupWidth = 1920.0;
  static constexpr double kPopupHeight = 1080.0;
  static constexpr double kMenuWidth = 200.0;
  static constexpr double kMenuHeight = 340.0;

  // Placement of the list relative to the button.
  enum Placement
  {
    kPlaceBelowRightAligned = 1,
    kPlaceAbove = 4,
    kPlaceBelowLeftAligned = 8
  };

  explicit ZEMCustomizableOptionMenuPackageHandler(const ZEMRect& rect);
  // Closes an open pop-up and frees the two containers it made.
  ~ZEMCustomizableOptionMenuPackageHandler() override;

  // The base behaviour, then the menu's.
  void setValue(double v) override;
  // A changed tag is stored, passed to the peer when it is not negative, to the menu and to
  // the catchers.
  void setTag(int newTag) override;
  void draw(ZEMDrawContext* context) override;
  // Opens the pop-up when closed and closes it when open.
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;

  virtual void createOptionMenu();
  virtual void createPopupContainers();
  virtual void openPopup();
  virtual void closePopup();

  // The menu, made first when there is none; creators fill it through this.
  ZEMCustomizableOptionMenu* getOptionMenu();
  // Called by a menu that goes before its handler.
  void forgetMenu(ZEMCustomizableOptionMenu* gone);

  bool isOpen() const { return open; }
  const ZEMRect& getMenuRect() const { return menuRect; }
  const ZEMPoint& getMousePosition() const { return mousePosition; }
  const ZEMPoint& getAnchor() const { return anchor; }
  ZEMViewContainer* getMenuContainer() const { return menuContainer; }
  ZEMViewContainer* getPopupContainer() const { return popupContainer; }
  ZEMCustomizableOptionMenuMouseCatcher* getCatcher(int index) const;
  int getPlacementMode() const { return placementMode; }
  void setPlacementMode(int mode) { placementMode = mode; }
  void setPlacementOffset(double x, double y) { placementOffset = ZEMPoint{x, y}; }

protected:
  // A new menu list of the menu rectangle and the handler's tag; subclasses make their own.
  virtual ZEMCustomizableOptionMenu* instantiateOptionMenu();
  ZEMMasterGraphicalEngine* parentEngine() const;
  // Where the list goes for a list of w x h points.
  ZEMRect placedMenuRect(double w, double h) const;

  ZEMViewContainer* menuContainer = nullptr;
  ZEMCustomizableOptionMenu* menu = nullptr;
  ZEMViewContainer* popupContainer = nullptr;
  ZEMCustomizableOptionMenuMouseCatcher* catchers[kCatcherCount] = {nullptr, nullptr, nullptr, nullptr};
  bool open = false;
  ZEMRect menuRect;
  ZEMPoint mousePosition;
  ZEMPoint anchor;
  ZEMPoint placementOffset;
  int placementMode = kPlaceBelowRightAligned;
  // The engine the pop-up was shown through; closing goes back through the same one.
  ZEMMasterGraphicalEngine* popupEngine = nullptr;
};
