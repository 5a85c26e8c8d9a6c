// A peer that records what its control asks of it, standing in for the kit peers in control
// tests. It implements the text-edit peer interface (a superset of the plain peer) so it can
// serve any control. Like every peer it deletes its control when it goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/controls/ZEMBaseControl.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"

namespace zemtest
{

class FakePeer : public ZEMEngineTextEdit
{
public:
  // Links peer and control both ways, as the peer factory does.
  explicit FakePeer(ZEMBaseControl* served = nullptr);

  void attach(ZEMBaseControl* served);

  int invalidations = 0;
  int notifications = 0;
  std::vector<double> notifiedValues;   // the control's value at each notifyValueChanged
  std::vector<double> values;           // every setValue
  std::vector<int> tags;                // every tag offered, negative ones included
  std::vector<std::string> tooltips;
  std::vector<std::string> texts;       // every setText
  std::vector<ZEMRect> viewSizes;
  std::vector<ZEMRect> mouseableAreas;
  std::vector<ColourRecord> backColours;
  std::vector<ColourRecord> fontColours;
  std::vector<ZEMFont*> fonts;
  std::vector<int> textStyles;
  int tag = -1;
  std::string text;
  bool attached = false;
  // Called from notifyValueChanged, after it was recorded.
  std::function<void()> onNotify;

  void invalidate() override { ++invalidations; }
  void notifyValueChanged() override;
  void setTooltipText(const char* t) override;
  void setBackColor(const ColourRecord& c) override { backColours.push_back(c); }
  void setValue(double v) override { values.push_back(v); }
  void setViewSize(const ZEMRect& r) override { viewSizes.push_back(r); }
  bool isAttached() override { return attached; }
  ZEMOffscreenContext* createOffscreenContext(double, double, double) override { return nullptr; }
  void setTag(int t) override;
  int getTag() override { return tag; }
  void setMouseableArea(const ZEMRect& r) override { mouseableAreas.push_back(r); }

  void setText(const char* t) override;
  const char* getText() override { return text.c_str(); }
  void setFont(ZEMFont* f) override { fonts.push_back(f); }
  void setFontColor(const ColourRecord& c) override { fontColours.push_back(c); }
  void beginEditing() override {}
  void reservedTextOperation1() override {}
  bool isEditing() override { return false; }
  void setOptionalColour1(const ColourRecord&) override {}
  void setOptionalColour2(const ColourRecord&) override {}
  void setOptionalColour3(const ColourRecord&) override {}
  void setOptionalColour4(const ColourRecord&) override {}
  void setOptionalValue(float) override {}
  void setOptionalPair(const ZEMOptionalPair&) override {}
  void reservedTextOperation2() override {}
  void setTextStyle(int style) override { textStyles.push_back(style); }
  void setEditable(bool) override {}
  void setMouseEnabled(bool) override {}
};

}  // namespace zemtest
