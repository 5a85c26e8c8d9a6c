// A sample of one drawing primitive: a captioned cell whose body is painted by a function.
#pragma once

#include "vstgui/lib/cview.h"

#include <functional>
#include <string>

namespace ZemViewer {

class SampleView : public VSTGUI::CView
{
public:
	// Paints the body rectangle (the cell less its caption line) in the view's coordinates.
	using Painter = std::function<void (VSTGUI::CDrawContext* context, const VSTGUI::CRect& body)>;

	SampleView (const VSTGUI::CRect& size, std::string caption, Painter painter);

	void draw (VSTGUI::CDrawContext* context) override;

	static constexpr VSTGUI::CCoord kCaptionHeight = 14.;

private:
	std::string caption;
	Painter painter;
};

} // namespace ZemViewer
