/*
 * Builds the body of a host frame: init stacks a tool bar above whatever createContent returns,
 * and the grid frame's createContent turns its views and layout file into a table widget.
 */
#include "common/Faults.h"
#include "grids/Grid.h"
#include "widgets/GridView.h"

#include <HostFrames.h>

#include <QBoxLayout>

namespace {

class OwningGridView final : public standin::GridView
{
public:
    // The base is initialised first, so it takes its reference while the parameter still owns the
    // grid. The move that follows hands over the pointer and leaves the grid at the same address.
    explicit OwningGridView(std::unique_ptr<standin::Grid> grid) : GridView(*grid), m_ownGrid(std::move(grid)) {}

private:
    std::unique_ptr<standin::Grid> m_ownGrid;
};

} // namespace

void TRVFrame::init(QWidget* parent, ITRVUIService*, const QString&, const QString&)
{
    standin::hostCall();
    setParent(parent);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    m_toolBar = new TRVToolBar(this);
    m_toolBar->setFixedHeight(24);
    layout->addWidget(m_toolBar);
    layout->addWidget(createContent());
}

TRVToolBar* TRVFrame::getToolBar()
{
    standin::hostCall();
    return m_toolBar;
}

QWidget* PMXBaseGridFrame::createContent()
{
    const QList<MBTView> views = createViews();
    auto grid = std::make_unique<standin::Grid>(standin::GridSetting::load(getLayoutFileName()));
    grid->setViews(views);
    return new OwningGridView(std::move(grid));
}
