// A recording peer whose text field can be "open": beginEditing opens it, isEditing tells, and
// a test closes it again. Counts the reserved text operation the dual fader sends, and keeps
// every tag offered to it, negative ones included, which the recording base drops.
#pragma once

#include "tests/gui/support/FakePeer.h"

namespace zemtest
{

class EditingPeer : public FakePeer
{
public:
  explicit EditingPeer(ZEMBaseControl* served = nullptr) : FakePeer(served) {}

  void beginEditing() override
  {
    ++beginEditingCalls;
    editing = true;
  }
  bool isEditing() override { return editing; }
  void reservedTextOperation1() override { ++reservedCalls; }
  void setTag(int t) override
  {
    offeredTags.push_back(t);
    FakePeer::setTag(t);
  }

  bool editing = false;
  int beginEditingCalls = 0;
  int reservedCalls = 0;
  std::vector<int> offeredTags;
};

}  // namespace zemtest
