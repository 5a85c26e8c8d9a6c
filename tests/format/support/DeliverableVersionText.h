// The check each deliverable's test makes of the configuration page's version text once the
// deliverable has set up the editor host: "2.0.1 (sh.8.4.0) build:", ten digits of this build's
// time, then the format's tag and ".x64 ".
#pragma once

#include "presetbar/PluginVersionText.h"

#include <gtest/gtest.h>

#include <string>

inline void expectDeliverableVersionTextWithTag (const std::string& tag)
{
  char text[kPluginVersionTextSize];
  formatDeliverableVersionText(text, sizeof text);
  const std::string shown(text);
  const std::string head = "2.0.1 (sh.8.4.0) build:";
  const std::string tail = tag + ".x64 ";
  ASSERT_EQ(shown.size(), head.size() + 10 + tail.size()) << shown;
  EXPECT_EQ(shown.compare(0, head.size(), head), 0) << shown;
  EXPECT_EQ(shown.compare(shown.size() - tail.size(), tail.size(), tail), 0) << shown;
  for (size_t i = head.size(); i < head.size() + 10; ++i)
    EXPECT_TRUE(shown[i] >= '0' && shown[i] <= '9') << shown;
}
