// Draws every embedded image of the product as a PNG named <id>.png: the analyser panel
// background, the designer emblem, and plain placeholders of the listed sizes for the ids that
// the product never shows. All images are drawn at two pixels a point.
//
//   zem-artwork <output folder>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct Rgb { double r, g, b; };

Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

void setColour(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void roundedRect(cairo_t* cr, double l, double t, double r, double b, double radius)
{
  const double d = M_PI / 180.0;
  cairo_new_sub_path(cr);
  cairo_arc(cr, r - radius, t + radius, radius, -90 * d, 0);
  cairo_arc(cr, r - radius, b - radius, radius, 0, 90 * d);
  cairo_arc(cr, l + radius, b - radius, radius, 90 * d, 180 * d);
  cairo_arc(cr, l + radius, t + radius, radius, 180 * d, 270 * d);
  cairo_close_path(cr);
}

// A field sunk into the panel: dark fill, shadow along the top and left edges, a faint
// highlight along the bottom and right edges.
void recessedField(cairo_t* cr, double l, double t, double r, double b, double radius, Rgb fill)
{
  roundedRect(cr, l - 1.0, t - 1.0, r + 1.0, b + 1.0, radius + 1.0);
  setColour(cr, rgb(255, 255, 255), 0.07);
  cairo_fill(cr);
  roundedRect(cr, l - 1.0, t - 1.0, r + 0.5, b + 0.5, radius + 1.0);
  setColour(cr, rgb(0, 0, 0), 0.55);
  cairo_fill(cr);
  roundedRect(cr, l, t, r, b, radius);
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, t, 0, t + 6.0);
  cairo_pattern_add_color_stop_rgba(shade, 0.0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(shade, 1.0, 0, 0, 0, 0.0);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

void screw(cairo_t* cr, double x, double y)
{
  cairo_arc(cr, x, y + 0.5, 3.6, 0, 2 * M_PI);
  setColour(cr, rgb(0, 0, 0), 0.5);
  cairo_fill(cr);
  cairo_pattern_t* head = cairo_pattern_create_radial(x - 1.0, y - 1.0, 0.5, x, y, 3.5);
  cairo_pattern_add_color_stop_rgb(head, 0.0, 0.62, 0.63, 0.65);
  cairo_pattern_add_color_stop_rgb(head, 1.0, 0.25, 0.26, 0.28);
  cairo_arc(cr, x, y, 3.4, 0, 2 * M_PI);
  cairo_set_source(cr, head);
  cairo_fill(cr);
  cairo_pattern_destroy(head);
  cairo_set_line_width(cr, 0.8);
  setColour(cr, rgb(20, 20, 22), 0.9);
  cairo_move_to(cr, x - 2.2, y + 1.0);
  cairo_line_to(cr, x + 2.2, y - 1.0);
  cairo_stroke(cr);
}

bool writeSurface(cairo_surface_t* s, const std::string& folder, int id)
{
  const std::string path = folder + "/" + std::to_string(id) + ".png";
  const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
  {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

// The analyser panel, 405 x 560 points. The controls draw every text and every moving part;
// the image gives them their fields. Rectangles match where the panel places its controls.
void drawPanel(cairo_t* cr)
{
  const double W = 405.0, H = 560.0;
  const Rgb accent = rgb(200, 120, 0);

  // Body of the instrument: a dark, slightly warm grey, lighter towards the top.
  cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, H);
  cairo_pattern_add_color_stop_rgb(body, 0.0, 0.175, 0.180, 0.192);
  cairo_pattern_add_color_stop_rgb(body, 0.72, 0.125, 0.129, 0.140);
  cairo_pattern_add_color_stop_rgb(body, 1.0, 0.105, 0.108, 0.118);
  cairo_rectangle(cr, 0, 0, W, H);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  // Fine brushed texture: alternating hairlines at very low opacity.
  cairo_set_line_width(cr, 0.5);
  for (double y = 0.25; y < H; y += 1.0)
  {
    const double a = (static_cast<int>(y * 7.3) % 5) * 0.006;
    setColour(cr, rgb(255, 255, 255), a);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
    cairo_stroke(cr);
  }

  // Outer bevel of the whole panel.
  cairo_set_line_width(cr, 1.0);
  cairo_rectangle(cr, 0.5, 0.5, W - 1.0, H - 1.0);
  setColour(cr, rgb(255, 255, 255), 0.10);
  cairo_stroke(cr);
  cairo_rectangle(cr, 1.5, 1.5, W - 3.0, H - 3.0);
  setColour(cr, rgb(0, 0, 0), 0.35);
  cairo_stroke(cr);

  // Title band behind the product name and its digit, with an accent hairline under it.
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 4, 0, 40);
  cairo_pattern_add_color_stop_rgba(band, 0.0, 1, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(band, 1.0, 0, 0, 0, 0.10);
  roundedRect(cr, 64, 5, 341, 39, 6);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  setColour(cr, accent, 0.85);
  cairo_rectangle(cr, 96, 38.5, 213, 0.8);
  cairo_fill(cr);

  // Goniometer field: near black, with the graticule left to the display itself.
  recessedField(cr, 22, 44, 302.8, 324.8, 5, rgb(6, 7, 9));
  // Level meter backdrop with two darker channels behind the bars (x 340 and 352).
  recessedField(cr, 310, 44, 382, 324.8, 5, rgb(11, 12, 14));
  for (double x : {340.0, 352.0})
  {
    roundedRect(cr, x - 4.0, 61.0, x + 4.0, 307.8, 2.0);
    setColour(cr, rgb(0, 0, 0), 0.55);
    cairo_fill(cr);
  }

  // Slots of the correlation and balance meters (their bodies sit below their captions).
  recessedField(cr, 22, 347.5, 303, 358.5, 3, rgb(9, 10, 12));
  recessedField(cr, 22, 379.5, 303, 390.5, 3, rgb(9, 10, 12));
  // Centre marks of the two meters.
  setColour(cr, rgb(255, 255, 255), 0.18);
  cairo_rectangle(cr, 162.0, 345.0, 1.0, 2.0);
  cairo_rectangle(cr, 162.0, 377.0, 1.0, 2.0);
  cairo_fill(cr);

  // A seat for the EXPAND button.
  roundedRect(cr, 313, 370, 378, 396, 6);
  setColour(cr, rgb(0, 0, 0), 0.30);
  cairo_fill(cr);

  // Separator: a groove the collapsed panel ends on.
  cairo_rectangle(cr, 0, 405, W, 6);
  setColour(cr, rgb(0, 0, 0), 0.28);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 406, W, 1.5);
  setColour(cr, rgb(0, 0, 0), 0.65);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 409.5, W, 0.8);
  setColour(cr, rgb(255, 255, 255), 0.09);
  cairo_fill(cr);
  setColour(cr, accent, 0.55);
  cairo_rectangle(cr, 14, 407.8, 40, 1.0);
  cairo_rectangle(cr, W - 54, 407.8, 40, 1.0);
  cairo_fill(cr);

  // Lower section: a framed sub-panel for the band and display controls.
  roundedRect(cr, 10, 415, 395, 552, 8);
  setColour(cr, rgb(0, 0, 0), 0.18);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.0);
  setColour(cr, rgb(255, 255, 255), 0.08);
  cairo_stroke(cr);
  roundedRect(cr, 11, 416, 394, 551, 7);
  setColour(cr, rgb(0, 0, 0), 0.40);
  cairo_stroke(cr);
  // Divider between the buttons and the knobs.
  cairo_rectangle(cr, 206, 422, 1, 52);
  setColour(cr, rgb(0, 0, 0), 0.45);
  cairo_fill(cr);
  cairo_rectangle(cr, 207, 422, 0.7, 52);
  setColour(cr, rgb(255, 255, 255), 0.07);
  cairo_fill(cr);
  // Underline of the section label.
  setColour(cr, accent, 0.6);
  cairo_rectangle(cr, 60, 446, 110, 0.8);
  cairo_fill(cr);

  // Seats of the BAND and MONIT buttons.
  for (double l : {48.0, 123.0})
  {
    roundedRect(cr, l, 456, l + 56, 482, 6);
    setColour(cr, rgb(0, 0, 0), 0.30);
    cairo_fill(cr);
  }

  // Knob wells (bodies below their captions) with the fields of their value boxes.
  for (double l : {231.0, 303.0})
  {
    const double cx = l + 24.0, cy = 456.0;
    cairo_arc(cr, cx, cy + 0.5, 25.5, 0, 2 * M_PI);
    setColour(cr, rgb(0, 0, 0), 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 24.5, 0, 2 * M_PI);
    setColour(cr, rgb(22, 23, 26));
    cairo_fill(cr);
    recessedField(cr, l + 1, 450, l + 47, 462, 2, rgb(8, 9, 11));
  }

  // Band fader track field and the two frequency boxes under its ends.
  recessedField(cr, 36, 495, 370, 531, 4, rgb(14, 15, 17));
  recessedField(cr, 39, 532.5, 89, 544, 2, rgb(8, 9, 11));
  recessedField(cr, 317, 532.5, 367, 544, 2, rgb(8, 9, 11));

  // Corner screws.
  for (double x : {8.0, W - 8.0})
    for (double y : {8.0, H - 8.0})
      screw(cr, x, y);
  screw(cr, 8.0, 398.0);
  screw(cr, W - 8.0, 398.0);
}

// The designer emblem, 120 x 120 points, opaque: a dark badge carrying an orange ring and a
// stylised vector-scope figure, the maker's mark.
void drawEmblem(cairo_t* cr)
{
  const double S = 120.0, c = 60.0;
  cairo_pattern_t* ground = cairo_pattern_create_radial(c - 15, c - 20, 5, c, c, 85);
  cairo_pattern_add_color_stop_rgb(ground, 0.0, 0.16, 0.18, 0.22);
  cairo_pattern_add_color_stop_rgb(ground, 1.0, 0.05, 0.055, 0.07);
  cairo_rectangle(cr, 0, 0, S, S);
  cairo_set_source(cr, ground);
  cairo_fill(cr);
  cairo_pattern_destroy(ground);

  // Ring.
  cairo_set_line_width(cr, 5.0);
  cairo_arc(cr, c, c, 47, 0, 2 * M_PI);
  setColour(cr, rgb(200, 120, 0));
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_arc(cr, c, c, 42, 0, 2 * M_PI);
  setColour(cr, rgb(245, 200, 120), 0.45);
  cairo_stroke(cr);

  // Diamond graticule of a vector scope.
  cairo_set_line_width(cr, 1.2);
  setColour(cr, rgb(90, 144, 202), 0.8);
  cairo_move_to(cr, c, c - 34);
  cairo_line_to(cr, c + 34, c);
  cairo_line_to(cr, c, c + 34);
  cairo_line_to(cr, c - 34, c);
  cairo_close_path(cr);
  cairo_stroke(cr);
  cairo_move_to(cr, c, c - 30);
  cairo_line_to(cr, c, c + 30);
  cairo_move_to(cr, c - 30, c);
  cairo_line_to(cr, c + 30, c);
  setColour(cr, rgb(90, 144, 202), 0.35);
  cairo_stroke(cr);

  // A Lissajous figure, leaning like a wide stereo signal.
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, -M_PI / 4);
  cairo_set_line_width(cr, 1.6);
  for (int i = 0; i <= 720; ++i)
  {
    const double t = i * M_PI / 360.0;
    const double x = 22.0 * std::sin(3.0 * t + 0.6);
    const double y = 13.0 * std::sin(2.0 * t);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  setColour(cr, rgb(235, 225, 210), 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);

  cairo_arc(cr, c, c, 2.2, 0, 2 * M_PI);
  setColour(cr, rgb(255, 140, 0));
  cairo_fill(cr);
}

// A faint blue glow in the middle of the scope field makes it read as a screen. A gradient this
// dark spans only a few 8-bit steps, which would show as rings; it is therefore added pixel by
// pixel with a fixed pseudo-random dither before rounding (the same picture on every run).
void addScopeGlow(cairo_surface_t* s, double scale)
{
  const double left = 22.0, top = 44.0, right = 302.8, bottom = 324.8, corner = 5.0;
  const double cx = (left + right) * 0.5, cy = (top + bottom) * 0.5;
  const double inner = 10.0, outer = 150.0;  // full strength inside inner, none beyond outer
  const double glow[3] = {0.30 * 0.18, 0.22 * 0.18, 0.16 * 0.18};  // blue, green, red
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  uint32_t state = 0x2545F491u;
  for (int py = static_cast<int>(top * scale); py < static_cast<int>(bottom * scale); ++py)
  {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + py * stride);
    for (int px = static_cast<int>(left * scale); px < static_cast<int>(right * scale); ++px)
    {
      const double x = (px + 0.5) / scale, y = (py + 0.5) / scale;
      // Leave the rounded corners alone.
      const double dx = std::max({left + corner - x, x - (right - corner), 0.0});
      const double dy = std::max({top + corner - y, y - (bottom - corner), 0.0});
      if (dx * dx + dy * dy > corner * corner)
        continue;
      const double r = std::hypot(x - cx, y - cy);
      const double strength = r <= inner ? 1.0 : (r >= outer ? 0.0 : 1.0 - (r - inner) / (outer - inner));
      state = state * 1664525u + 1013904223u;
      const double noise = ((state >> 8) & 0xFFFF) / 65536.0;  // 0..1: rounds down or up
      const uint32_t p = row[px];
      uint32_t out = p & 0xFF000000u;
      for (int channel = 0; channel < 3; ++channel)
      {
        const int shift = channel * 8;
        const double c = ((p >> shift) & 0xFF) + 255.0 * glow[channel] * strength;
        const int v = std::min(255, static_cast<int>(c + noise));
        out |= static_cast<uint32_t>(v) << shift;
      }
      row[px] = out;
    }
  }
  cairo_surface_mark_dirty(s);
}

// A plain placeholder: a flat tone with a thin frame, distinct per id, for images never shown.
void drawPlaceholder(cairo_t* cr, double w, double h, int id)
{
  const double shade = 0.14 + 0.04 * (id % 5);
  cairo_set_source_rgb(cr, shade, shade, shade + 0.02);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
  cairo_rectangle(cr, 0.5, 0.5, w - 1.0, h - 1.0);
  cairo_stroke(cr);
}

enum class Kind { Panel, Emblem, Placeholder };

struct Image
{
  int id;
  int pixelWidth;
  int pixelHeight;
  Kind kind;
};

std::vector<Image> imageList()
{
  std::vector<Image> list = {
    {12100, 810, 1120, Kind::Panel},
    {12110, 270, 1300, Kind::Placeholder},
    {12120, 270, 1300, Kind::Placeholder},
    {12310, 34, 2600, Kind::Placeholder},
    {12320, 34, 2600, Kind::Placeholder},
    {19916, 52, 38, Kind::Placeholder},
    {90001, 240, 240, Kind::Emblem},
  };
  for (int id = 90002; id <= 90046; ++id)
    list.push_back({id, 240, 240, Kind::Placeholder});
  for (int id = 90060; id <= 90065; ++id)
    list.push_back({id, 240, 240, Kind::Placeholder});
  list.push_back({90067, 240, 240, Kind::Placeholder});
  list.push_back({90068, 240, 240, Kind::Placeholder});
  return list;
}
}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  int failures = 0;
  for (const Image& image : imageList())
  {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.pixelWidth, image.pixelHeight);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, 2.0, 2.0);  // draw in points
    switch (image.kind)
    {
      case Kind::Panel: drawPanel(cr); break;
      case Kind::Emblem: drawEmblem(cr); break;
      case Kind::Placeholder: drawPlaceholder(cr, image.pixelWidth * 0.5, image.pixelHeight * 0.5, image.id); break;
    }
    cairo_destroy(cr);
    if (image.kind == Kind::Panel)
      addScopeGlow(s, 2.0);
    if (!writeSurface(s, folder, image.id))
      ++failures;
    cairo_surface_destroy(s);
  }
  return failures == 0 ? 0 : 1;
}
