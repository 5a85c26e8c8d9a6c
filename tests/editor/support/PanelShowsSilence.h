// What the analyser panel shows for silence, the check the panel's own tests and each
// deliverable's test make once audio has stopped: no level, no over, the bar meters centred, no
// goniometer points.
#pragma once

#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "editor/ZEMAlgorithmsTesterEditor.h"
#include "gui/controls/cLCDvectorMeter.h"

#include <gtest/gtest.h>

#include <string>

inline void expectPanelShowsSilence (const ZEMAlgorithmsTesterEditor& panel, const std::string& when)
{
	for (int i = 0; i < StereoMeter::kReadingCount; ++i)
		EXPECT_EQ (panel.getLevelMeter ()->getReading (i), 0.0) << "reading " << i << " " << when;
	EXPECT_EQ (panel.getCorrelationMeter ()->getValue (), 0.5) << when;
	EXPECT_EQ (panel.getBalanceMeter ()->getValue (), 0.5) << when;
	EXPECT_EQ (panel.getGoniometer ()->getPointCount (), 0) << when;
}
