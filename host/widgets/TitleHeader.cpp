#include "widgets/TitleHeader.h"

#include <QPainter>

namespace standin {

TitleHeader::TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // Qt repaints only from the resized column on, but its group may start further left.
    connect(this, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
}

void TitleHeader::setTitle(int rows, std::vector<TitleCell> cells)
{
    m_rows = rows;
    m_cells = std::move(cells);
    Q_EMIT geometriesChanged();
    viewport()->update();
}

QRect TitleHeader::cellRect(const TitleCell& cell) const
{
    const int last = cell.column + cell.columnSpan - 1;
    const int left = sectionViewportPosition(cell.column);
    const int right = sectionViewportPosition(last) + sectionSize(last);
    return {left, cell.row * rowHeight(), right - left, cell.rowSpan * rowHeight()};
}

QSize TitleHeader::sizeHint() const
{
    return {length(), m_rows * rowHeight()};
}

void TitleHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    for (const TitleCell& cell : m_cells) {
        const QRect rect = cellRect(cell);
        painter.fillRect(rect, palette().button());
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());

        // A group that is partly scrolled away keeps its caption over the columns that are left.
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(cell.columnSpan > 1 ? rect & viewport()->rect() : rect, Qt::AlignCenter, cell.text);
    }
}

int TitleHeader::rowHeight() const
{
    return fontMetrics().height() + 8;
}

} // namespace standin
