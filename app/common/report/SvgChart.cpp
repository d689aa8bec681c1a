/*
 * Builds a chart as SVG text. Each drawing call converts its data coordinates to pixels at once
 * and appends finished elements to the marks or the legend. Svg() then joins background, title,
 * axes, marks and legend; later elements paint over earlier ones, so the grid lies beneath the
 * data. Because the scale is applied when a mark is added, margins, ranges and bands have to be
 * set before the first mark: a later change would move the axes but not the marks.
 */
#include "app/common/report/SvgChart.h"

#include <fmt/format.h>
#include <cmath>

namespace app::report {

namespace {

std::string Num(double v) {
    return fmt::format("{:.1f}", v);
}

// The text is escaped here, so callers pass it raw; `extra` goes into the tag as it is and has to
// start with a space.
std::string TextAt(double x, double y, const std::string& text, const char* anchor, int size = 12,
                   const char* extra = "") {
    return fmt::format("<text x=\"{}\" y=\"{}\" font-size=\"{}\" text-anchor=\"{}\"{}>{}</text>\n", Num(x),
                       Num(y), size, anchor, extra, Escaped(text));
}

}  // namespace

// Starts from the power of ten at or below range / most and widens the step until the ticks fit.
// For 0 to 100 and most 6 that power is 10: step 10 gives 11 ticks, step 20 gives 6, hence 0, 20
// ... 100. `most` has to be positive.
std::vector<double> RoundTicks(Range r, int most) {
    if (!(r.hi > r.lo)) return {r.lo};
    for (double power = std::pow(10.0, std::floor(std::log10((r.hi - r.lo) / most)));; power *= 10) {
        for (double step : {1.0, 2.0, 5.0}) {
            const double width = step * power;
            const double first = std::ceil(r.lo / width - 1e-9) * width;
            if (std::floor((r.hi - first) / width + 1e-9) + 1 > most) continue;
            std::vector<double> ticks;
            // Repeated addition drifts, so the end has some slack to keep the last tick, and a
            // value that is zero but for rounding becomes exactly 0.
            for (double t = first; t <= r.hi + width * 1e-9; t += width)
                ticks.push_back(std::abs(t) < width * 1e-9 ? 0 : t);
            return ticks;
        }
    }
}

std::string GroupedNumber(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", std::abs(value), decimals);
    if (decimals > 0) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    const size_t dot = text.find('.');
    const size_t whole = dot == std::string::npos ? text.size() : dot;
    // Works from the right so that the positions still to come stay valid: 1234567 gets a comma at
    // 4, then at 1, giving 1,234,567.
    for (size_t i = whole; i > 3; i -= 3) text.insert(i - 3, ",");
    // A value that rounds to zero loses its sign: -0.001 with two decimals prints 0.
    const bool negative = value < 0 && text.find_first_not_of("0.,") != std::string::npos;
    return (negative ? "\u2212" : "") + text;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

const std::string& SeriesColour(size_t index) {
    static const std::vector<std::string> colours{"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                                                  "#9467bd", "#8c564b", "#e377c2", "#17becf"};
    return colours[index % colours.size()];
}

SvgChart::SvgChart(int width, int height, std::string title)
    : _width(width), _height(height), _title(std::move(title)) {}

void SvgChart::SetMargins(int left, int right, int top, int bottom) {
    _left = left;
    _right = right;
    _top = top;
    _bottom = bottom;
}

void SvgChart::SetX(Range range, std::string label) {
    _x = range;
    _xLabel = std::move(label);
}

void SvgChart::SetY(Range range, std::string label) {
    _y = range;
    _yLabel = std::move(label);
}

// Each band is one unit high, so three bands span 0 to 3 and the first, with its lower edge at 2,
// is on top.
void SvgChart::SetYBands(std::vector<std::string> labels) {
    _bands = std::move(labels);
    _y = {0, static_cast<double>(_bands.size())};
}

// The low end maps to the left margin, the high end to the right one. An empty range counts as 1
// wide to avoid dividing by zero.
double SvgChart::Px(double x) const {
    const double span = _x.hi > _x.lo ? _x.hi - _x.lo : 1;
    return _left + (x - _x.lo) / span * (_width - _left - _right);
}

// SVG's y grows downwards, so the scaled value is subtracted from the bottom edge.
double SvgChart::Py(double y) const {
    const double span = _y.hi > _y.lo ? _y.hi - _y.lo : 1;
    return _height - _bottom - (y - _y.lo) / span * (_height - _top - _bottom);
}

void SvgChart::Rect(double x0, double y0, double x1, double y1, const std::string& colour, double opacity) {
    const double left = std::min(Px(x0), Px(x1)), top = std::min(Py(y0), Py(y1));
    _marks += fmt::format(
        "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" fill-opacity=\"{}\"/>\n", Num(left),
        Num(top), Num(std::abs(Px(x1) - Px(x0))), Num(std::abs(Py(y1) - Py(y0))), colour, opacity);
}

// Expects one more edge than heights. The outline starts and ends at the bottom of the y range so
// that the fill closes along it: edges 0, 1, 2 with heights 3, 5 run (0,lo) (0,3) (1,3) (1,5)
// (2,5) (2,lo).
void SvgChart::StepLine(const std::vector<double>& edges, const std::vector<double>& heights,
                        const std::string& colour) {
    std::string points = Num(Px(edges.front())) + "," + Num(Py(_y.lo));
    for (size_t i = 0; i < heights.size() && i + 1 < edges.size(); ++i)
        points += " " + Num(Px(edges[i])) + "," + Num(Py(heights[i])) + " " + Num(Px(edges[i + 1])) + "," +
                  Num(Py(heights[i]));
    points += " " + Num(Px(edges.back())) + "," + Num(Py(_y.lo));
    _marks += fmt::format(
        "<polyline points=\"{}\" fill=\"{}\" fill-opacity=\"0.15\" stroke=\"{}\" stroke-width=\"2\"/>\n",
        points, colour, colour);
}

void SvgChart::Point(double x, double y, const std::string& colour, double opacity) {
    _marks += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"2.5\" fill=\"{}\" fill-opacity=\"{}\"/>\n",
                          Num(Px(x)), Num(Py(y)), colour, opacity);
}

void SvgChart::Line(double x0, double y0, double x1, double y1, const std::string& colour, bool dashed) {
    _marks += fmt::format(
        "<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"{}\" stroke-width=\"1.5\"{}/>\n", Num(Px(x0)),
        Num(Py(y0)), Num(Px(x1)), Num(Py(y1)), colour, dashed ? " stroke-dasharray=\"4 3\"" : "");
}

void SvgChart::Legend(const std::vector<std::string>& names, const std::vector<std::string>& colours) {
    double x = _left;
    for (size_t i = 0; i < names.size(); ++i) {
        _legend += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"12\" height=\"12\" fill=\"{}\"/>\n", Num(x),
                               _top - 22, colours[i]);
        _legend += TextAt(x + 16, _top - 12, names[i], "start");
        // The text width is estimated, not measured: 7 pixels a byte, plus 30 for the box and
        // gaps, so a four-letter name advances 58.
        x += 30 + 7.0 * static_cast<double>(names[i].size());
    }
}

void SvgChart::Axes(std::string& out) const {
    const double x0 = _left, x1 = _width - _right, y0 = _height - _bottom, y1 = _top;
    out += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#888\"/>\n",
                       x0, y1, x1 - x0, y0 - y1);
    if (_bands.empty()) {
        for (double t : RoundTicks(_y, 6)) {
            out += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"#ddd\"/>\n", x0,
                               Num(Py(t)), x1, Num(Py(t)));
            out += TextAt(x0 - 6, Py(t) + 4, GroupedNumber(t, 2), "end", 11);
        }
    } else {
        // The half unit centres the label in its band; the 4 pixels lower the baseline to match.
        for (size_t i = 0; i < _bands.size(); ++i)
            out += TextAt(x0 - 6, Py(BandY(i) + 0.5) + 4, _bands[i], "end", 11);
    }
    for (double t : RoundTicks(_x, 8)) {
        out += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"#ddd\"/>\n", Num(Px(t)),
                           y0, Num(Px(t)), y1);
        out += TextAt(Px(t), y0 + 16, GroupedNumber(t, 2), "middle", 11);
    }
    out += TextAt((x0 + x1) / 2, _height - 10, _xLabel, "middle");
    if (!_yLabel.empty())
        out += TextAt(14, (y0 + y1) / 2, _yLabel, "middle", 12,
                      fmt::format(" transform=\"rotate(-90 14 {})\"", Num((y0 + y1) / 2)).c_str());
}

std::string SvgChart::Svg() const {
    std::string out = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\" "
        "font-family=\"sans-serif\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
        _width, _height, _width, _height);
    out += TextAt(_width / 2.0, 16, _title, "middle", 14, " font-weight=\"bold\"");
    Axes(out);
    out += _marks;
    out += _legend;
    return out + "</svg>\n";
}

}  // namespace app::report
