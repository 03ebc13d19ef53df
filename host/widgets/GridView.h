#pragma once

#include <QTableView>

namespace standin {

class Grid;
class GridModel;
class TitleHeader;

/// Draws a grid's visible columns. The grid must outlive it.
class GridView : public QTableView
{
public:
    explicit GridView(const Grid& grid, QWidget* parent = nullptr);

    /// Takes over the grid's layout and rows as they now stand.
    void reload();

    TitleHeader& title() const { return *m_title; }

    /// Room for every column and row.
    QSize sizeHint() const override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const Grid& m_grid;
    GridModel* m_model;
    TitleHeader* m_title;
};

/// Gives the application the font and style that the sample's widths were chosen for.
void useHostLook();

} // namespace standin
