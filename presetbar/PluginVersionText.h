// The version text of the configuration page: the product's version, the framework's version,
// and the deliverable's build stamp and format tag, e.g.
// "2.0.1 (sh.8.4.0) build:2512111030vst3.x64 ".
#pragma once

#include <cstddef>

constexpr size_t kPluginVersionTextSize = 64;  // the version row's text field

// Writes the text into out (capacity bytes, always terminated, cut to fit). The ten placeholder
// characters "YYMMDDHHMM" are overwritten by buildStamp only when it is exactly ten digits;
// the tag takes at most eight characters. Null texts count as unset.
void formatPluginVersionText(const char* buildStamp, const char* formatTag, char* out, size_t capacity);

// The same from the deliverable's settings (set by the format adapter when it loads).
void formatDeliverableVersionText(char* out, size_t capacity);
