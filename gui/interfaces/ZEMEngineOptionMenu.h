// The peer of a pop-up option menu: a ZEMEngineView with menu operations.
#pragma once

#include "gui/interfaces/ZEMEngineView.h"

// Entry states of addMenuEntry; any other value makes a plain entry.
enum ZEMMenuEntryState : int
{
  kZEMMenuEntryPlain = 0,
  kZEMMenuEntryTitle = 1,      // shown, not selectable
  kZEMMenuEntrySeparator = 2
};

class ZEMEngineOptionMenu : public ZEMEngineView
{
public:
  // An index below 0 appends at the running count of appended entries.
  virtual void addMenuEntry(const char* title, int index, int state) = 0;
  virtual void setEntryTitle(const char* title, int index) = 0;
  virtual void setCurrentEntry(int index) = 0;
  virtual int getCurrentEntry() = 0;
  // Null when there is no such entry.
  virtual const char* getEntryTitle(int index) = 0;
  virtual int getEntryCount() = 0;
  virtual bool removeEntry(int index) = 0;
  virtual void removeAllEntries() = 0;
  virtual bool isPopupOpen() = 0;
  // False when the menu is not in an open frame or has no entries.
  virtual bool popupMenu() = 0;
  virtual void reservedMenuOperation() = 0;
};
