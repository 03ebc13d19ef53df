#pragma once

#include "app/FramePanel.h"
#include "app/Program.h"

#include <QWidget>

#include <map>

class QSpinBox;
class QTreeWidget;

/// Every screen and frame on the left, the chosen frame on the right, and a switch for the rate method.
class MainWindow final : public QWidget
{
public:
    MainWindow(const Options& options, const QString& frameId, const standin::LoadedPlugin& plugin);

    /// Shows the window until it is closed. Throws what went wrong meanwhile.
    void run();

private:
    void showChosenFrame();
    void closeWith(std::exception_ptr error);

    std::map<QString, std::unique_ptr<standin::SampleScreen>> m_screens;
    QTreeWidget* m_tree;
    QSpinBox* m_rateMethod;
    QBoxLayout* m_layout;
    std::unique_ptr<FramePanel> m_panel; ///< Refers to one of the screens, so it goes before them.
    std::exception_ptr m_error;
};
