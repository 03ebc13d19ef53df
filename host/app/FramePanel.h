#pragma once

#include "screens/Screen.h"

#include <QWidget>

class QBoxLayout;
class QLabel;

namespace standin {
class GridView;
}

/// A frame that its screen is showing: a summary grid with its detail grid under it, and below them the state of the
/// tool bar and of the frame's actions. The screen must outlive it.
class FramePanel final : public QWidget
{
    Q_OBJECT

public:
    FramePanel(standin::Screen& screen, standin::Frame& frame);

Q_SIGNALS:
    /// Laying out for a new current row failed. Qt would not carry the exception out of its event loop.
    void failed(std::exception_ptr error);

private:
    standin::GridView* addGrid(const standin::Frame& frame);
    void setCurrentRow(int row);

    standin::Screen& m_screen;
    standin::Frame& m_frame;
    QBoxLayout* m_layout;
    standin::GridView* m_detailView = nullptr;
    QLabel* m_controls;
};

/// The state of the screen's tool-bar groups and of the frame's actions, a line each.
QStringList controlsText(standin::Screen& screen, const standin::Frame& frame);
