// The process-wide idle handler on a test clock: made once by the first editor, its 33 ms timer
// runs the SDK's deferred updates with no editor open (wherever the kit's timers are pumped),
// and where editors have no timer of their own it ticks every open editor. The host's run loop
// is never kept beyond the view that was offered it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/source/updatehandler.h"
#include "gui/host/IdleUpdate_ZEM_Handler.h"
#include "gui/host/ZEMEditorHostSettings.h"
#include "gui/host/ZEMOpenEditorList.h"
#include "tests/gui/host/TestEditorHost.h"
#include "vstgui/lib/cview.h"
#include "vstgui/lib/timerservice.h"

using Corvelind::IdleUpdate_ZEM_Handler;
using Corvelind::editorHostSettings;
using Corvelind::openEditorList;
using zemtest::TestEditorHost;

namespace
{
// In place before any timer of the program is made.
VSTGUI::TestClock testClock(0);

void ticks33(int n) { testClock.advance(33u * static_cast<uint64_t>(n), 33); }

// Counts the deferred updates it receives.
class Watched : public Steinberg::FObject
{
};
class Dependent : public Steinberg::FObject
{
public:
  void PLUGIN_API update(Steinberg::FUnknown*, Steinberg::int32) override { ++updates; }
  int updates = 0;
};

// A host's run loop that keeps its timers; the test fires them.
struct HostRunLoop : Steinberg::Linux::IRunLoop
{
  std::vector<Steinberg::Linux::ITimerHandler*> timers;
  Steinberg::tresult PLUGIN_API registerEventHandler(Steinberg::Linux::IEventHandler*, Steinberg::Linux::FileDescriptor) override
  {
    return Steinberg::kResultFalse;
  }
  Steinberg::tresult PLUGIN_API unregisterEventHandler(Steinberg::Linux::IEventHandler*) override
  {
    return Steinberg::kResultFalse;
  }
  Steinberg::tresult PLUGIN_API registerTimer(Steinberg::Linux::ITimerHandler* handler, Steinberg::Linux::TimerInterval) override
  {
    handler->addRef();
    timers.push_back(handler);
    return Steinberg::kResultTrue;
  }
  Steinberg::tresult PLUGIN_API unregisterTimer(Steinberg::Linux::ITimerHandler* handler) override
  {
    auto it = std::find(timers.begin(), timers.end(), handler);
    if (it == timers.end())
      return Steinberg::kResultFalse;
    timers.erase(it);
    handler->release();
    return Steinberg::kResultTrue;
  }
  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID, void** obj) override
  {
    *obj = nullptr;
    return Steinberg::kNoInterface;
  }
  Steinberg::uint32 PLUGIN_API addRef() override { return ++refs; }
  Steinberg::uint32 PLUGIN_API release() override { return --refs; }
  Steinberg::uint32 refs = 1;
};

struct HostPlugFrame : Steinberg::IPlugFrame
{
  HostRunLoop runLoop;
  Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView*, Steinberg::ViewRect*) override
  {
    return Steinberg::kResultTrue;
  }
  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override
  {
    if (Steinberg::FUnknownPrivate::iidEqual(iid, Steinberg::Linux::IRunLoop::iid))
    {
      runLoop.addRef();
      *obj = &runLoop;
      return Steinberg::kResultTrue;
    }
    *obj = nullptr;
    return Steinberg::kNoInterface;
  }
  Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
  Steinberg::uint32 PLUGIN_API release() override { return 1; }
};

struct ListMode
{
  ListMode() { editorHostSettings().idleHandlerTicksOpenEditors = true; }
  ~ListMode() { editorHostSettings().idleHandlerTicksOpenEditors = false; }
};
}  // namespace

// Runs first: nothing has made the handler before.
TEST(IdleHandler, FirstEditorMakesTheOneHandlerWhichSetsTheDirtySwitchForItsDeliverable)
{
  ASSERT_EQ(IdleUpdate_ZEM_Handler::instance(false), nullptr);
  {
    ListMode aax;
    VSTGUI::CView::kDirtyCallAlwaysOnMainThread = false;
    auto* first = new TestEditorHost();
    IdleUpdate_ZEM_Handler* handler = IdleUpdate_ZEM_Handler::instance(false);
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(VSTGUI::CView::kDirtyCallAlwaysOnMainThread) << "views marked dirty are invalidated at once";
    EXPECT_STREQ(handler->isA(), "IdleUpdate_ZEM_Handler");
    EXPECT_TRUE(handler->isTypeOf("FObject"));
    EXPECT_NE(handler->getTimer(), nullptr);
    auto* second = new TestEditorHost();
    EXPECT_EQ(IdleUpdate_ZEM_Handler::instance(false), handler);
    second->release();
    first->release();
  }
  EXPECT_NE(IdleUpdate_ZEM_Handler::instance(false), nullptr) << "it lives until unload";
}

TEST(IdleHandler, DeferredUpdatesRunEveryThirtyThreeMillisecondsWithNoEditorOpen)
{
  (new TestEditorHost())->release();  // the handler exists from the first editor on
  Watched watched;
  Dependent dependent;
  watched.addDependent(&dependent);
  watched.deferUpdate();
  testClock.advance(33, 1);
  EXPECT_EQ(dependent.updates, 1);
  watched.deferUpdate();
  ticks33(1);
  EXPECT_EQ(dependent.updates, 2);
  watched.removeDependent(&dependent);
}

// A host's run loop serves an attached editor only: some hosts destroy it with their last
// plug-in instance, before the module unloads, so nothing of it may stay behind the view.
TEST(IdleHandler, NothingOfTheHostRunLoopIsKeptAfterTheEditorIsRemoved)
{
  HostPlugFrame plugFrame;
  auto* host = new TestEditorHost();
  host->setFrame(&plugFrame);
  ASSERT_EQ(host->attached(nullptr, Steinberg::kPlatformTypeX11EmbedWindowID), Steinberg::kResultTrue);
  host->removed();
  host->setFrame(nullptr);
  host->release();
  EXPECT_TRUE(plugFrame.runLoop.timers.empty()) << "a timer stayed registered with the host's run loop";
  EXPECT_EQ(plugFrame.runLoop.refs, 1u) << "a reference of the host's run loop was kept";

  // The handler's deferred updates still run wherever the kit's timers are pumped.
  Watched watched;
  Dependent dependent;
  watched.addDependent(&dependent);
  watched.deferUpdate();
  ticks33(1);
  EXPECT_EQ(dependent.updates, 1);
  watched.removeDependent(&dependent);
}

TEST(IdleHandler, WalksTheOpenEditorsOncePerPeriodWhereEditorsHaveNoTimer)
{
  ListMode aax;
  auto* a = new TestEditorHost();
  auto* b = new TestEditorHost();
  ASSERT_TRUE(a->open(nullptr));
  ASSERT_TRUE(b->open(nullptr));
  ASSERT_TRUE(a->open(nullptr));  // opened again without close: closed first, listed once
  EXPECT_EQ(openEditorList().size(), 2u);
  const int aBefore = a->product()->idles;
  ticks33(3);
  EXPECT_EQ(a->product()->idles - aBefore, 3);
  EXPECT_EQ(b->product()->idles, 3);

  b->close();
  ticks33(2);
  EXPECT_EQ(a->product()->idles - aBefore, 5);
  EXPECT_EQ(b->product()->idles, 3);

  a->close();
  a->release();
  b->release();
  EXPECT_TRUE(openEditorList().empty());
}

TEST(IdleHandler, AnEditorClosedDuringTheWalkLeavesItAtOnce)
{
  ListMode aax;
  auto* a = new TestEditorHost();
  auto* b = new TestEditorHost();
  ASSERT_TRUE(a->open(nullptr));
  ASSERT_TRUE(b->open(nullptr));
  a->product()->context = b;
  a->product()->onIdle = [](zemtest::FakeProductEditor* editor) {
    static_cast<TestEditorHost*>(editor->context)->close();
  };
  ticks33(1);
  EXPECT_EQ(a->product()->idles, 1);
  EXPECT_EQ(b->product()->idles, 0);
  a->product()->onIdle = nullptr;
  a->close();
  a->release();
  b->release();
}

TEST(IdleHandler, AnEditorDestroyedOpenLeavesTheList)
{
  ListMode aax;
  auto* a = new TestEditorHost();
  ASSERT_TRUE(a->open(nullptr));
  ASSERT_EQ(openEditorList().size(), 1u);
  a->release();
  EXPECT_TRUE(openEditorList().empty());
  ticks33(2);  // nothing dangling is ticked
}

TEST(IdleHandler, EditorsWithTimersAreNotListed)
{
  auto* a = new TestEditorHost();
  ASSERT_TRUE(a->open(nullptr));
  EXPECT_TRUE(openEditorList().empty());
  ticks33(3);
  EXPECT_EQ(a->product()->idles, 0) << "a detached editor gets no ticks";
  a->close();
  a->release();
}
