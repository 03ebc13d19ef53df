#include "app/MainWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QSpinBox>
#include <QTreeWidget>

using namespace standin;

namespace {
enum Role { ScreenName = Qt::UserRole, FrameId };
}

MainWindow::MainWindow(const Options& options, const QString& frameId, const LoadedPlugin& plugin)
    : m_tree(new QTreeWidget(this)), m_rateMethod(new QSpinBox(this)), m_layout(new QHBoxLayout(this))
{
    m_tree->setHeaderHidden(true);
    m_tree->setFixedWidth(260);
    for (const QString& name : sampleScreenNames()) {
        SampleScreen& sample = *(m_screens[name] = openScreen(name, options, plugin));
        auto* screenItem = new QTreeWidgetItem(m_tree, {sample.title()});
        screenItem->setFlags(Qt::ItemIsEnabled);
        screenItem->setToolTip(0, name);

        for (const Frame& frame : sample.screen().frames()) {
            auto* item = new QTreeWidgetItem(screenItem, {frame.title});
            item->setToolTip(0, frame.id);
            item->setData(0, ScreenName, name);
            item->setData(0, FrameId, frame.id);
            if (name == options.screenName() && frame.id == frameId)
                m_tree->setCurrentItem(item);
        }
    }

    m_rateMethod->setRange(std::min(0, options.rateMethod), std::max(9, options.rateMethod));
    m_rateMethod->setValue(options.rateMethod);

    auto* left = new QFormLayout;
    left->addRow("Rate method (2 = full cost)", m_rateMethod);
    left->addRow(m_tree);
    m_layout->addLayout(left);

    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &MainWindow::showChosenFrame);
    connect(m_rateMethod, qOverload<int>(&QSpinBox::valueChanged), this, &MainWindow::showChosenFrame);
    setWindowTitle("Qelvar plug-in on the stand-in host");
    resize(1400, 640);
}

void MainWindow::run()
{
    showChosenFrame();
    if (!m_error) {
        show();
        QApplication::exec();
    }
    if (m_error)
        std::rethrow_exception(m_error);
}

void MainWindow::showChosenFrame()
try {
    const QTreeWidgetItem* item = m_tree->selectedItems().value(0);
    if (!item)
        return;

    m_panel.reset();
    SampleScreen& sample = *m_screens.at(item->data(0, ScreenName).toString());
    sample.setRateMethod(m_rateMethod->value());
    m_panel = std::make_unique<FramePanel>(sample.screen(), sample.screen().show(item->data(0, FrameId).toString()));
    connect(m_panel.get(), &FramePanel::failed, this, &MainWindow::closeWith);
    m_layout->addWidget(m_panel.get(), 1);
} catch (const std::exception&) {
    closeWith(std::current_exception());
}

void MainWindow::closeWith(std::exception_ptr error)
{
    m_error = std::move(error);
    close();
}
