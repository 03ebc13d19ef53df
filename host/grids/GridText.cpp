/*
 * Renders a grid as lines of text with aligned columns. Title cells and body cells are first
 * gathered into lines keyed by visible column, then the widths are worked out over those lines,
 * and finally each cell is padded to its width and joined to its neighbours. A cell that spans
 * columns also covers the separators between them, so measuring and padding share one width
 * calculation.
 */
#include "grids/GridText.h"

#include "grids/Grid.h"

#include <map>
#include <numeric>

namespace standin {

namespace {

const QString separator = " | ";

struct TextCell
{
    QString text;
    TRVHorzAlignment alignment = TRVHorzAlignment::Centre;
    int span = 1;
};

/// The cells of one line, by the visible column at which each starts.
using TextLine = std::map<int, TextCell>;

/// A terminal gives a Chinese character two places.
int displayWidth(const QString& text)
{
    constexpr ushort firstWideCharacter = 0x2e80;
    return std::accumulate(text.begin(), text.end(), 0, [](int width, QChar character) {
        return width + (character.unicode() >= firstWideCharacter ? 2 : 1);
    });
}

// Adds the separators inside the span: columns 4 and 6 wide with a three-character separator give
// 4 + 6 + 3 = 13.
int spanWidth(const std::vector<int>& widths, int first, int span)
{
    return std::accumulate(widths.begin() + first, widths.begin() + first + span, (span - 1) * separator.size());
}

QString padded(const TextCell& cell, int width)
{
    const int room = width - displayWidth(cell.text);
    // Centring in an odd room puts the spare place on the right: 5 becomes 2 before and 3 after.
    int before = room / 2;
    if (cell.alignment != TRVHorzAlignment::Centre)
        before = cell.alignment == TRVHorzAlignment::Right ? room : 0;
    return QString(before, ' ') + cell.text + QString(room - before, ' ');
}

std::vector<TextLine> linesOf(const Grid& grid)
{
    const GridSetting& setting = grid.setting();
    std::vector<TextLine> lines(setting.titleRows);
    for (const TitleCell& cell : setting.titleCells()) {
        const int lastRow = cell.row + cell.rowSpan - 1;
        // A cell of several rows shows its text in the lowest. The rows above get blank cells so
        // that later columns stay in line.
        for (int row = cell.row; row <= lastRow; ++row)
            lines[row][cell.column] = {row == lastRow ? cell.text : "", TRVHorzAlignment::Centre, cell.columnSpan};
    }

    const std::vector<int> visible = setting.visibleColumns();
    for (int row = 0; row < grid.rowCount(); ++row) {
        TextLine& line = lines.emplace_back();
        for (int position = 0; position < int(visible.size()); ++position)
            line[position] = {grid.cellText(row, visible[position]), grid.cellAlignment(row, visible[position])};
    }
    return lines;
}

} // namespace

QStringList gridText(const Grid& grid)
{
    const std::vector<TextLine> lines = linesOf(grid);

    // From the bottom up, so that a group widens its last column only when its columns leave it too little room.
    std::vector<int> widths(grid.setting().visibleColumns().size());
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        // Only a shortfall is added, to the last column of the span. Over widths 4 and 6, a
        // caption 20 wide lacks 7, so the second column grows to 13.
        for (const auto& [first, cell] : *line)
            widths[first + cell.span - 1] += std::max(0, displayWidth(cell.text) - spanWidth(widths, first, cell.span));
    }

    QStringList text;
    for (const TextLine& line : lines) {
        QStringList cells;
        for (const auto& [first, cell] : line)
            cells << padded(cell, spanWidth(widths, first, cell.span));
        text << "| " + cells.join(separator) + " |";
    }

    QStringList rule;
    // The 2 covers the space on either side of a cell, so the rule's bars line up with those of
    // the text.
    for (const int width : widths)
        rule << QString(width + 2, '-');
    text.insert(grid.setting().titleRows, '|' + rule.join('|') + '|');
    return text;
}

} // namespace standin
