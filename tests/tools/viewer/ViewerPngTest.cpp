// zem-viewer --png renders the whole editor (preset bar and panel) after a run of the signal:
// the picture has the zoomed editor's size, floor(405 x zoom) by floor((411 or 560 + 52) x
// zoom), and its goniometer shows the signal: a noise cloud over the whole trace, a mono signal
// as a vertical line, silence as no trace at all. Bad options are refused with status 2.
#include <gtest/gtest.h>

#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/support/WaitForExit.h"
#include "tests/tools/viewer/ViewerProcess.h"

namespace
{

// Runs zem-viewer with the arguments (the preset library's report and the usage text go
// nowhere); its exit status, or -1. A viewer that does not end is killed and fails the test.
int runViewer(const std::vector<std::string>& arguments)
{
  const pid_t child = startViewer(arguments, true);
  if (child < 0)
    return -1;
  int status = 0;
  if (!zemtest::waitForExit(child, status))
  {
    ADD_FAILURE() << "zem-viewer did not end";
    return -1;
  }
  if (!WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

struct SurfaceDeleter
{
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Picture = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A trace point: light grey, far brighter than the display's dark ground and blue graticule.
bool isTracePoint(uint32_t argb)
{
  const int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
  return r > 100 && g > 100 && b > 90 && std::abs(r - b) < 60;
}

struct Case
{
  const char* signal;
  double zoom;
  bool expanded;
};

class ViewerPng : public ::testing::TestWithParam<Case>
{
protected:
  // The viewer's preset state reads and writes its settings in a profile of its own.
  TemporaryFolder profile;
  ScopedEnvironment home{"USERPROFILE", profile.path().c_str()};
  ScopedEnvironment config{"XDG_CONFIG_HOME", (profile.path() + "/.config").c_str()};
};

TEST_P(ViewerPng, HasTheZoomedEditorsSizeAndTheGoniometerShowsTheSignal)
{
  const Case c = GetParam();
  char zoomText[32];
  std::snprintf(zoomText, sizeof zoomText, "%.2f", c.zoom);
  const std::string file = std::string(ZEM_VIEWER_OUTPUT) + "/viewer-" + c.signal + "-" + zoomText +
                           (c.expanded ? "-expanded" : "") + ".png";
  std::vector<std::string> arguments = {"--png", file, "--signal", c.signal, "--zoom", zoomText, "--seconds", "0.6"};
  if (c.expanded)
    arguments.push_back("--expanded");
  ASSERT_EQ(runViewer(arguments), 0) << file;

  Picture picture(cairo_image_surface_create_from_png(file.c_str()));
  ASSERT_EQ(cairo_surface_status(picture.get()), CAIRO_STATUS_SUCCESS) << file;
  const int width = cairo_image_surface_get_width(picture.get());
  const int height = cairo_image_surface_get_height(picture.get());
  EXPECT_EQ(width, int(std::floor(405.0 * c.zoom + 1e-9)));
  EXPECT_EQ(height, int(std::floor(((c.expanded ? 560.0 : 411.0) + 52.0) * c.zoom + 1e-9)));

  // The goniometer's trace square (panel 42..282.8 across, 64..304.8 down, below the bar),
  // split into the column around its vertical axis and the rest.
  const int stride = cairo_image_surface_get_stride(picture.get());
  const unsigned char* data = cairo_image_surface_get_data(picture.get());
  const double z = c.zoom;
  const int left = int(std::ceil(44.0 * z)), right = int(std::floor(281.0 * z));
  const int top = int(std::ceil((66.0 + 52.0) * z)), bottom = int(std::floor((303.0 + 52.0) * z));
  const double axis = 162.4 * z;
  int onAxis = 0, offAxis = 0;
  for (int y = top; y < bottom && y < height; ++y)
  {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = left; x < right && x < width; ++x)
    {
      if (!isTracePoint(row[x]))
        continue;
      if (std::fabs(x + 0.5 - axis) <= 3.0 * z)
        ++onAxis;
      else
        ++offAxis;
    }
  }
  const std::string signal = c.signal;
  const int traceArea = (right - left) * (bottom - top);
  if (signal == "noise")
  {
    EXPECT_GT(offAxis, traceArea / 200) << "a noise cloud fills the trace";
    EXPECT_GT(offAxis, 4 * onAxis) << "around the axis, not on it";
  }
  else if (signal == "mono")
  {
    EXPECT_GT(onAxis, int(60 * z)) << "L = R draws the vertical axis";
    EXPECT_LT(offAxis, onAxis / 10) << "and nothing beside it";
  }
  else
  {
    EXPECT_EQ(onAxis + offAxis, 0) << "silence draws no trace";
  }
}

INSTANTIATE_TEST_SUITE_P(SignalsAndZooms, ViewerPng,
                         ::testing::Values(Case{"noise", 1.0, false}, Case{"noise", 2.0, true},
                                           Case{"mono", 1.5, false}, Case{"silence", 0.7, true}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.signal) + "_" + std::to_string(int(info.param.zoom * 100)) +
                                  (info.param.expanded ? "_expanded" : "");
                         });

TEST(ViewerOptions, AreRefusedWhenTheyMakeNoSense)
{
  TemporaryFolder folder;
  const std::string file = folder.file("refused.png");
  const std::vector<std::vector<std::string>> refused = {
    {"--png", file, "--signal", "pink"},  {"--png", file, "--zoom", "0.5"},  {"--png", file, "--zoom", "4.5"},
    {"--png", file, "--zoom", "nan"},     {"--png", file, "--scale", "2"},   {"--png", file, "--seconds", "-1"},
    {"--png", file, "--signal"},          {"--frobnicate"},                  {"--vector", "--framework", "--png", file},
    {"--sample", "--png", file, "--signal", "noise"},
  };
  for (const auto& arguments : refused)
  {
    std::string shown;
    for (const auto& a : arguments)
      shown += a + " ";
    EXPECT_EQ(runViewer(arguments), 2) << shown;
  }
}

}  // namespace
