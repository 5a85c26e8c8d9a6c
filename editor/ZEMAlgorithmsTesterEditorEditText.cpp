// Values typed into the panel's edit boxes: the two knob boxes and the band fader's frequency
// boxes. Text that cannot be read or lies outside the accepted range puts the previous value,
// and with it the canonical text, back.
#include "editor/ZEMAlgorithmsTesterEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"
#include "gui/interfaces/ZEMTextBuffer.h"

namespace
{

constexpr int kTypedTextSize = 256;  // 255 characters, as the edit boxes hold
constexpr int kRetryTextSize = 32;   // 31 characters of a second attempt

// Parses text; when that fails, parses again without the first character (and, when asked,
// without the blanks after it), from at most 31 characters.
bool parseWithRetry(char* text, bool skipBlanks, double& out)
{
  if (ZEMAlgorithmsTesterEditor::parseNumber(text, out))
    return true;
  const char* rest = text[0] != '\0' ? text + 1 : text;
  while (skipBlanks && (*rest == ' ' || *rest == '\t'))
    ++rest;
  char retry[kRetryTextSize];
  copyTextBounded(retry, sizeof retry, rest);
  return ZEMAlgorithmsTesterEditor::parseNumber(retry, out);
}

}  // namespace

double ZEMAlgorithmsTesterEditor::applyKnobEditText(cLCDvectorKnobWithEditBox* knob)
{
  if (!knob)
    return std::numeric_limits<double>::quiet_NaN();
  char typed[kTypedTextSize];
  copyTextBounded(typed, sizeof typed, knob->getValueText());
  const int tag = knob->getTag();
  double value = knob->getValue();

  double x = 0.0;
  if (parseWithRetry(typed, true, x))
  {
    if (tag == kParamNonlinearity && x >= 0.0 && x <= 100.0)
      value = x / 100.0;  // percent
    else if (tag == kParamZoom && x >= 0.25 && x <= 4.0)
      value = std::log(4.0 * x) / std::log(16.0);  // the zoom gain 0.25 * 16^value
  }
  reportAndSet(tag, value);
  return value;
}

double ZEMAlgorithmsTesterEditor::applyBandEditText(ZEMTextEdit* box)
{
  if (!box)
    return std::numeric_limits<double>::quiet_NaN();
  ZEMEngineTextEdit* peer = dynamic_cast<ZEMEngineTextEdit*>(box->getPeer());
  char typed[kTypedTextSize];
  copyTextBounded(typed, sizeof typed, peer ? peer->getText() : box->getText());
  box->setText(typed);
  const int tag = peer ? peer->getTag() : -1;

  const double low = bandLowValue();
  const double high = bandHighValue();
  const double restore = tag == cLCDvectorFaderDuoWithEditBox::kLowerEditTag   ? low
                         : tag == cLCDvectorFaderDuoWithEditBox::kUpperEditTag ? high
                                                                               : box->getValue();
  const int id = tag == cLCDvectorFaderDuoWithEditBox::kLowerEditTag   ? kParamHighPassFreq
                 : tag == cLCDvectorFaderDuoWithEditBox::kUpperEditTag ? kParamLowPassFreq
                                                                       : -1;

  double x = 0.0;
  if (!parseWithRetry(typed, false, x))
  {
    if (id >= 0)
      reportAndSet(id, restore);
    return restore;
  }
  if (id < 0)
    return x / 100.0;

  // High-pass 10 Hz .. 20 kHz is 10 * 2000^value, low-pass 20 Hz .. 40 kHz 20 * 2000^value;
  // small numbers are taken as kHz.
  const bool highPass = id == kParamHighPassFreq;
  const double base = highPass ? 10.0 : 20.0;
  const double limit = highPass ? 10000.0 : 40000.0;
  if (x < base)
    x *= 1000.0;
  if (x >= base && x <= limit)
  {
    // The band keeps an octave at least: the high-pass stays at or below half the low-pass.
    if (highPass)
      x = std::min(x, 10.0 * std::pow(2000.0, high));
    else
      x = std::max(x, 20.0 * std::pow(2000.0, low));
    const double value = std::log10(x / base) / std::log10(2000.0);
    reportAndSet(id, value);
    return value;
  }

  char text[kParameterTextSize];
  getParameterDisplay(id, highPass ? low : high, text);
  if (text[0] != '\0')
  {
    box->setText(text);
    box->invalidate();
  }
  reportAndSet(id, restore);
  return restore;
}
