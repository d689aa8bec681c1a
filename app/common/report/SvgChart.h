#pragma once
// A small SVG chart: a plot area with linear axes and round ticks, and the few marks the report
// draws (rectangles, step lines, points, text, a legend). Text only: no outside fonts or scripts,
// so a page that shows the charts opens with no network.
#include <string>
#include <vector>

namespace app::report {

struct Range {
    double lo = 0;
    double hi = 1;
};

// Round tick values covering the range: steps of 1, 2 or 5 times a power of ten, at most `most`.
std::vector<double> RoundTicks(Range range, int most);
// A number with thousands grouped by commas, at most `decimals` decimals ("12,345", "0.25").
std::string GroupedNumber(double value, int decimals = 0);
// Text made safe for SVG and HTML.
std::string Escaped(const std::string& text);

// Colours of the series, in order (reused when there are more).
const std::string& SeriesColour(size_t index);

class SvgChart {
public:
    SvgChart(int width, int height, std::string title);

    // The area the data is drawn in (the rest is the margin for the axes and the legend).
    void SetMargins(int left, int right, int top, int bottom);
    void SetX(Range range, std::string label);
    void SetY(Range range, std::string label);
    // Category axes instead of numbers: labels at the centre of bands 0 .. n-1.
    void SetYBands(std::vector<std::string> labels);
    // The lower edge of band i on the y axis: the first band at the top.
    double BandY(size_t i) const { return static_cast<double>(_bands.size() - 1 - i); }

    void Rect(double x0, double y0, double x1, double y1, const std::string& colour, double opacity = 1);
    void StepLine(const std::vector<double>& edges, const std::vector<double>& heights,
                  const std::string& colour);
    void Point(double x, double y, const std::string& colour, double opacity);
    void Line(double x0, double y0, double x1, double y1, const std::string& colour, bool dashed = false);
    void Legend(const std::vector<std::string>& names, const std::vector<std::string>& colours);

    std::string Svg() const;

private:
    double Px(double x) const;
    double Py(double y) const;
    void Axes(std::string& out) const;

    int _width, _height;
    std::string _title;
    int _left = 70, _right = 20, _top = 52, _bottom = 50;
    Range _x, _y;
    std::string _xLabel, _yLabel;
    std::vector<std::string> _bands;
    std::string _marks;
    std::string _legend;
};

}  // namespace app::report
