// The statistics picture. Pairs: a scatter plot of the points with the least-squares line
// across it, the axes' minimum and maximum at their ends; each cell holds 2 x 4 dots where
// the screen shows Braille patterns, else one mark ('o' a point, '.' the line). Values: a
// histogram of about 1 + log2 n bins, one row each, labelled with its range and count, the
// bars in half cells. Window rows 2..17 hold the picture, row 18 the x axis's ends.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "finance/stat_screen.h"
#include "finance/worksheet_screen.h"
#include "numeric/statistics.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/stat_list.h"

namespace finance {

namespace {

using state::Calc;
using Extended = long double;

constexpr int kTitleRow = 1;
constexpr int kPlotTop = 2;
constexpr int kPlotRows = 16;
constexpr int kAxisRow = kPlotTop + kPlotRows;
constexpr int kLabelWidth = 12;
constexpr int kPlotLeft = kLabelWidth + 2;
constexpr int kPlotColumns = 60;
constexpr int kPlotRight = kPlotLeft + kPlotColumns - 1;
constexpr std::uint8_t kPointMark = 'o';
constexpr std::uint8_t kLineMark = '.';
constexpr std::uint8_t kFullBlock = 219;  // █
constexpr std::uint8_t kHalfBlock = 221;  // ▌

// Bits of the Braille dots by their place in the cell: [row 0..3][column 0..1].
constexpr std::array<std::array<std::uint8_t, 2>, 4> kDotBits = {{
    {0x01, 0x08},
    {0x02, 0x10},
    {0x04, 0x20},
    {0x40, 0x80},
}};

struct Range {
    Extended Low, High;
};

Range RangeOf(std::span<const state::StatPoint> points, bool ofY) {
    Range r{ofY ? points[0].Y : points[0].X, ofY ? points[0].Y : points[0].X};
    for (const state::StatPoint& p : points) {
        Extended v = ofY ? p.Y : p.X;
        r.Low = std::min(r.Low, v);
        r.High = std::max(r.High, v);
    }
    if (r.Low == r.High) {
        r.Low -= 1;
        r.High += 1;
    }
    return r;
}

// The place of v on `dots` places from `range`'s low end, clamped to -1..dots (beyond the
// ends), so the conversion is defined for every value.
int DotOf(Extended v, const Range& range, int dots) {
    Extended at = std::round((v - range.Low) / (range.High - range.Low) * (dots - 1));
    return static_cast<int>(std::clamp<Extended>(at, -1, dots));
}

void WriteAt(int column, int row, const std::string& text) {
    platform::GotoXY(column, row);
    platform::WriteText(text);
}

std::string RightJustified(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// The dots of the picture, then written into the cells: a cell's mark says whether a point
// falls in it; its dots say which of its 2 x 4 places are set.
struct DotGrid {
    int Across, Down;  // dots a cell
    std::vector<std::uint8_t> Dots, Marks;
};

DotGrid EmptyGrid(bool braille) {
    constexpr std::size_t cells = kPlotColumns * kPlotRows;
    return {braille ? 2 : 1, braille ? 4 : 1, std::vector<std::uint8_t>(cells, 0),
            std::vector<std::uint8_t>(cells, ' ')};
}

void SetDot(DotGrid& grid, int x, int y, std::uint8_t mark) {
    if (x < 0 || y < 0 || x >= kPlotColumns * grid.Across || y >= kPlotRows * grid.Down) return;
    auto cell = static_cast<std::size_t>((y / grid.Down) * kPlotColumns + x / grid.Across);
    grid.Dots[cell] = static_cast<std::uint8_t>(grid.Dots[cell] |
                                                (grid.Across == 1 ? 1 : kDotBits[y % 4][x % 2]));
    if (grid.Marks[cell] != kPointMark) grid.Marks[cell] = mark;
}

void WriteGrid(const DotGrid& grid, bool braille) {
    for (int row = 0; row < kPlotRows; ++row) {
        platform::GotoXY(kPlotLeft, kPlotTop + row);
        for (int column = 0; column < kPlotColumns; ++column) {
            auto cell = static_cast<std::size_t>(row * kPlotColumns + column);
            platform::WriteChar(grid.Marks[cell]);
            if (braille && grid.Dots[cell] != 0) {
                platform::TextWindow window = platform::CurrentTextWindow();
                platform::SetBrailleCell(window.Left + kPlotLeft - 1 + column,
                                         window.Top + kPlotTop - 1 + row, grid.Dots[cell]);
            }
        }
    }
}

void DrawScatter(std::span<const state::StatPoint> points) {
    bool braille = platform::ShowsBraille();
    DotGrid grid = EmptyGrid(braille);
    int across = kPlotColumns * grid.Across, down = kPlotRows * grid.Down;
    Range xs = RangeOf(points, false), ys = RangeOf(points, true);
    numeric::StatSummary summary = numeric::SummarizeStats(points, true);
    double a = 0, b = 0;
    bool line = numeric::StatValue(summary, numeric::StatMeasure::kIntercept, a) &&
                numeric::StatValue(summary, numeric::StatMeasure::kSlope, b);
    if (line) {
        // Each column of dots joined to the next, so that a steep line stays unbroken.
        auto lineDot = [&](int i) {
            Extended x = xs.Low + (xs.High - xs.Low) * i / (across - 1);
            return down - 1 - DotOf(a + b * x, ys, down);
        };
        int previous = lineDot(0);
        for (int i = 0; i < across; ++i) {
            int here = lineDot(i);
            int from = std::min(here, i == 0 ? here : (here + previous) / 2);
            int to = std::max(here, i == 0 ? here : (here + previous) / 2);
            for (int j = std::max(from, 0); j <= std::min(to, down - 1); ++j) {
                SetDot(grid, i, j, kLineMark);
            }
            previous = here;
        }
    }
    for (const state::StatPoint& p : points) {
        SetDot(grid, DotOf(p.X, xs, across), down - 1 - DotOf(p.Y, ys, down), kPointMark);
    }
    WriteGrid(grid, braille);
    auto label = [](Extended v) { return Trimmed(ReadableResult(static_cast<double>(v), 12)); };
    WriteAt(1, kTitleRow,
            "y against x, " + std::to_string(points.size()) + " points" +
                (line ? ", the line y = a + b x" : ""));
    WriteAt(1, kPlotTop, RightJustified(label(ys.High), kLabelWidth));
    WriteAt(1, kPlotTop + kPlotRows - 1, RightJustified(label(ys.Low), kLabelWidth));
    WriteAt(kPlotLeft, kAxisRow, label(xs.Low));
    std::string high = label(xs.High);
    WriteAt(kPlotRight + 1 - static_cast<int>(high.size()), kAxisRow, high);
}

void DrawHistogram(std::span<const state::StatPoint> points) {
    const int n = static_cast<int>(points.size());
    Range xs{points[0].X, points[0].X};
    for (const state::StatPoint& p : points) {
        xs.Low = std::min<Extended>(xs.Low, p.X);
        xs.High = std::max<Extended>(xs.High, p.X);
    }
    // Sturges' rule; equal values make one bin.
    const int bins =
        xs.Low == xs.High ? 1 : std::min(kPlotRows, 1 + static_cast<int>(std::floor(std::log2(n))));
    Extended width = (xs.High - xs.Low) / bins;
    std::vector<int> counts(static_cast<std::size_t>(bins), 0);
    for (const state::StatPoint& p : points) {
        int bin = width > 0 ? static_cast<int>(std::clamp<Extended>(
                                  std::floor((p.X - xs.Low) / width), 0, bins - 1))
                            : 0;
        ++counts[static_cast<std::size_t>(bin)];
    }
    int most = *std::max_element(counts.begin(), counts.end());
    constexpr int kCountColumn = 30, kBarColumn = 37, kBarCells = kPlotRight - kBarColumn + 1;
    WriteAt(1, kTitleRow,
            "x in " + std::to_string(bins) + (bins == 1 ? " bin, " : " bins, ") +
                std::to_string(n) + " values");
    for (int k = 0; k < bins; ++k) {
        int row = kPlotTop + k;
        Extended low = xs.Low + width * k, high = k + 1 == bins ? xs.High : low + width;
        WriteAt(1, row,
                RightJustified(Trimmed(ReadableResult(static_cast<double>(low), 12)), 12) + " .. " +
                    RightJustified(Trimmed(ReadableResult(static_cast<double>(high), 12)), 12));
        int count = counts[static_cast<std::size_t>(k)];
        WriteAt(kCountColumn, row, RightJustified(std::to_string(count), 5));
        int halves = (count * kBarCells * 2 + most / 2) / most;
        if (count > 0) halves = std::max(halves, 1);
        platform::GotoXY(kBarColumn, row);
        for (int c = 0; c < halves / 2; ++c) platform::WriteChar(kFullBlock);
        if (halves % 2 != 0) platform::WriteChar(kHalfBlock);
    }
}

}  // namespace

void DrawStatPlot() {
    platform::ClearBrailleCells();
    platform::ClearWindow();
    std::span<const state::StatPoint> points = state::StatPoints(Calc.Stats);
    if (points.empty()) {
        WriteAt(1, kTitleRow, "No points to draw");
    } else if (Calc.Stats.Kind == state::StatKind::kTwoVariable) {
        DrawScatter(points);
    } else {
        DrawHistogram(points);
    }
    WriteAt(1, kStatKeysRow, "Tab list  Esc leave");
}

}  // namespace finance
