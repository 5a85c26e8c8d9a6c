// The editor host's zoom: the factor brought into 70..400 % and snapped to whole frame pixels.
#include <gtest/gtest.h>

#include "gui/host/ZEMZoomSnapping.h"

namespace {

TEST(ZoomSnapping, ClampsThenSnapsToWholeFramePixels)
{
  const struct
  {
    double factor;
    double requested;
    double current;
    int width;
    int height;
  } cases[] = {
      {0.0, 1.0, 1.0, 405, 612},
      {0.005, 1.0, 1.0, 405, 612},
      {0.5, 0.7, 0.7, 283, 428},  // 428 / 612 = 0.6993 is brought back to 0.7
      {0.7, 0.7, 0.7, 283, 428},
      {1.0, 1.0, 1.0, 405, 612},
      {1.25, 1.25, 1.25, 506, 765},
      {1.33, 1.33, 813.0 / 612.0, 538, 813},
      {2.0, 2.0, 2.0, 810, 1224},
      {4.0, 4.0, 4.0, 1620, 2448},
      {5.0, 4.0, 4.0, 1620, 2448},
  };
  for (const auto& c : cases) {
    const ZEMZoomSnap snap = snapZoomToFramePixels(c.factor, 405, 612);
    EXPECT_DOUBLE_EQ(snap.requested, c.requested) << c.factor;
    EXPECT_DOUBLE_EQ(snap.current, c.current) << c.factor;
    EXPECT_EQ(snap.frameWidth, c.width) << c.factor;
    EXPECT_EQ(snap.frameHeight, c.height) << c.factor;
  }
}

}  // namespace
