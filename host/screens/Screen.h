#pragma once

#include "grids/Grid.h"
#include "screens/Controls.h"

#include <HostUIPlugins.h>

#include <list>
#include <optional>

namespace standin {

/// One frame of a screen: a grid, or a workspace that has only actions.
struct Frame final : ITRVGridFrame
{
    MBTRecord currentRecord() override;
    ITRVGridFrameExtension* gridExtension() const;

    QString id;
    QString title;
    std::optional<Grid> grid;
    QString filter;          ///< Which rows of its tables the grid shows.
    int currentRow = 0;      ///< -1 for none.
    Frame* master = nullptr; ///< For a detail grid: it shows the rows whose "MasterID" is the master's current "ID".
    Frame* detail = nullptr;
    Actions actions;
    ITRVFrameExtension* extension = nullptr;
};

/// A screen of the host, which calls the region's frame extensions as it builds and shows its frames.
class Screen : public virtual IPMXUIService
{
public:
    explicit Screen(ITRVService* service);
    ~Screen() override;
    Q_DISABLE_COPY(Screen)

    ITRVService* getService() override;
    ITRVFrame* findFrame(const QString& frameId) override;

    std::list<Frame>& frames() { return m_frames; }
    /// Throws when there is no such frame.
    Frame& frame(const QString& frameId);
    ToolBar& toolBar() { return m_toolBar; }

    /// Asks the facade for the region's plug-in, and hands each extension its frame's tool bar, actions and grid.
    void open(IRKAUIPluginFacade& facade);
    /// Null while the screen is not open, and when the region has no plug-in for it.
    TRVUIPlugin* plugin() const;

    /// Lays the frame out, with the grid above or below it, and makes it the active one.
    Frame& show(const QString& frameId);
    /// Lays the frame's detail grid out again, and brings the frame's actions up to date.
    void setCurrentRow(Frame& frame, int row);

private:
    struct RateDetailFrame final : PMXViewRateDetailGridFrame
    {
        void refreshRateDetail() override;
    };

    void layOut(Frame& frame);

    ITRVService* m_service;
    ToolBar m_toolBar;
    std::list<Frame> m_frames;
    RateDetailFrame m_rateDetail;
    Frame* m_activeFrame = nullptr;
    std::unique_ptr<ITRVUIPlugin> m_plugin;
};

/// A screen that the region's facade recognises as each of `Kinds`.
template <class... Kinds>
class ScreenOf final : public Screen, public virtual Kinds...
{
public:
    using Screen::Screen;
};

} // namespace standin
