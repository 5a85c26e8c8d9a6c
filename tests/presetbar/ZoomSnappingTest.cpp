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

// A snapped zoom applied again keeps its pixels, also where frame pixels / frame points times
// frame points falls a hair below the whole number in double precision (429 / 612 x 612).
TEST(ZoomSnapping, ASnappedZoomAppliedAgainKeepsItsPixels)
{
  const struct
  {
    double factor;
    int width;
    int frameHeight;
    int pixels;
  } cases[] = {{0.701, 405, 612, 429}, {1.003, 405, 463, 464}, {0.85, 405, 463, 393}, {1.13, 405, 100, 113}};
  for (const auto& c : cases) {
    const ZEMZoomSnap first = snapZoomToFramePixels(c.factor, c.width, c.frameHeight);
    ASSERT_EQ(first.frameHeight, c.pixels) << c.factor;
    const ZEMZoomSnap again = snapZoomToFramePixels(first.current, c.width, c.frameHeight);
    EXPECT_EQ(again.frameHeight, c.pixels) << c.factor;
    EXPECT_DOUBLE_EQ(again.current, first.current) << c.factor;
  }
}

}  // namespace
