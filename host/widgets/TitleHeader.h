#pragma once

#include "grids/GridSetting.h"

#include <QHeaderView>

namespace standin {

/// A table's header with several title rows and merged cells.
class TitleHeader final : public QHeaderView
{
public:
    explicit TitleHeader(QWidget* parent);

    void setTitle(int rows, std::vector<TitleCell> cells);
    /// Where a cell lies in the header's viewport, as the columns now stand.
    QRect cellRect(const TitleCell& cell) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight() const;

    int m_rows = 1;
    std::vector<TitleCell> m_cells;
};

} // namespace standin
