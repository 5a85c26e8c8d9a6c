// The process-wide idle handler on a test clock: made once by the first editor, its 33 ms timer
// runs the SDK's deferred updates with no editor open (wherever the kit's timers are pumped),
// and where editors have no timer of their own it ticks every open editor. The host's run loop
// is never kept beyond the view that was offered it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

namespace
{
// The first editor's part, in a process where nothing has made the handler yet: 0 when all holds,
// else the number of the check that failed (and a line that says which).
int firstEditorMakesTheOneHandler()
{
  int failed = 0;
  auto check = [&failed](bool holds, int number, const char* what) {
    if (!holds && failed == 0)
    {
      std::fprintf(stderr, "check %d failed: %s\n", number, what);
      failed = number;
    }
  };
  check(IdleUpdate_ZEM_Handler::instance(false) == nullptr, 1, "nothing has made the handler before");
  {
    ListMode aax;
    VSTGUI::CView::kDirtyCallAlwaysOnMainThread = false;
    auto* first = new TestEditorHost();
    IdleUpdate_ZEM_Handler* handler = IdleUpdate_ZEM_Handler::instance(false);
    check(handler != nullptr, 2, "the first editor makes the handler");
    if (handler == nullptr)
      return failed;
    check(VSTGUI::CView::kDirtyCallAlwaysOnMainThread, 3, "views marked dirty are invalidated at once");
    check(std::strcmp(handler->isA(), "IdleUpdate_ZEM_Handler") == 0, 4, "the handler names its class");
    check(handler->isTypeOf("FObject"), 5, "the handler is an FObject");
    check(handler->getTimer() != nullptr, 6, "the handler has its timer");
    auto* second = new TestEditorHost();
    check(IdleUpdate_ZEM_Handler::instance(false) == handler, 7, "a second editor makes no second handler");
    second->release();
    first->release();
  }
  check(IdleUpdate_ZEM_Handler::instance(false) != nullptr, 8, "it lives until unload");
  return failed;
}
}  // namespace

// The handler lives until unload, so only a process of its own shows the first editor making it
// (the "threadsafe" style starts this test anew in a fresh process, also on repeated runs).
TEST(IdleHandler, FirstEditorMakesTheOneHandlerWhichSetsTheDirtySwitchForItsDeliverable)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(firstEditorMakesTheOneHandler()), ::testing::ExitedWithCode(0), "");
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
