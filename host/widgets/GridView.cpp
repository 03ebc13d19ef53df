/*
 * Shows a grid in a Qt table view under a title header with merged cells. The model keeps its own
 * copy of the row count and the visible column indices, so a change in the grid's shape shows only
 * after a reload, while cell texts are read from the grid on each request. GridView::reload
 * refreshes the model first, because the column widths it sets afterwards address the model's new
 * columns.
 */
#include "widgets/GridView.h"

#include "grids/Grid.h"
#include "widgets/TitleHeader.h"

#include <QAbstractTableModel>
#include <QApplication>

namespace standin {

namespace {

// Converts at 96 pixels to 72 points, and integer division drops the fraction: 10 points give 960
// / 72 = 13 pixels.
int pixels(int points)
{
    return points * 96 / 72;
}

Qt::Alignment qtAlignment(TRVHorzAlignment alignment)
{
    if (alignment == TRVHorzAlignment::Centre)
        return Qt::AlignCenter;
    return Qt::AlignVCenter | (alignment == TRVHorzAlignment::Right ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

class GridModel final : public QAbstractTableModel
{
public:
    GridModel(const Grid& grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid) {}

    void reload()
    {
        beginResetModel();
        m_rows = m_grid.rowCount();
        m_columns = m_grid.setting().visibleColumns();
        endResetModel();
    }

    // The cells of a flat table have no children, so a valid parent gets 0 here and in
    // columnCount.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Qt calls this while it paints, and cannot pass an exception on.
        try {
            // The view's column is a position among the visible ones: if columns 0 and 2 are
            // visible, view column 1 reads grid column 2.
            if (role == Qt::DisplayRole)
                return m_grid.cellText(index.row(), m_columns.at(index.column()));
            if (role == Qt::TextAlignmentRole)
                return int(qtAlignment(m_grid.cellAlignment(index.row(), m_columns.at(index.column()))));
        } catch (const std::exception& error) {
            return QString("#ERROR ") + error.what();
        }
        return {};
    }

private:
    const Grid& m_grid;
    int m_rows = 0;
    std::vector<int> m_columns;
};

GridView::GridView(const Grid& grid, QWidget* parent)
    : QTableView(parent), m_grid(grid), m_model(new GridModel(grid, this)), m_title(new TitleHeader(this))
{
    setHorizontalHeader(m_title);
    setModel(m_model);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setWordWrap(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    reload();
}

void GridView::reload()
{
    const GridSetting& setting = m_grid.setting();
    m_model->reload();
    m_title->setTitle(setting.titleRows, setting.titleCells());

    // The width is looked up by the column's index in the setting but set at its position in the
    // view, which counts visible columns only.
    int position = 0;
    for (const int index : setting.visibleColumns())
        setColumnWidth(position++, pixels(setting.columns[index].width));
    updateGeometry();
}

QSize GridView::sizeHint() const
{
    // The vertical header is hidden but still adds up the row heights, so its length is the height
    // of all rows.
    const int frame = 2 * frameWidth();
    return m_title->sizeHint() + QSize(frame, verticalHeader()->length() + frame);
}

// A group's caption is centred on what can be seen of the group, so it moves when the view scrolls or is resized.

void GridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    m_title->viewport()->update();
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    m_title->viewport()->update();
}

void useHostLook()
{
    QFont font("WenQuanYi Micro Hei");
    // A size in pixels, unlike one in points, does not change with the screen's resolution.
    font.setPixelSize(12);
    QApplication::setStyle("Fusion");
    QApplication::setFont(font);
}

} // namespace standin
