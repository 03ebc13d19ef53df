#include "app/FramePanel.h"

#include "widgets/GridView.h"

#include <QBoxLayout>
#include <QLabel>

using namespace standin;

FramePanel::FramePanel(Screen& screen, Frame& frame)
    : m_screen(screen), m_frame(frame.master ? *frame.master : frame), m_layout(new QVBoxLayout(this)),
      m_controls(new QLabel(controlsText(screen, m_frame).join('\n'), this))
{
    m_layout->addWidget(new QLabel("<b>" + m_frame.title.toHtmlEscaped() + "</b>"));
    if (m_frame.grid) {
        GridView* view = addGrid(m_frame);
        view->selectRow(m_frame.currentRow);
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) { setCurrentRow(current.row()); });
    }
    if (m_frame.detail) {
        m_layout->addWidget(new QLabel(m_frame.detail->title.toHtmlEscaped()));
        m_detailView = addGrid(*m_frame.detail);
    }

    m_controls->setStyleSheet("color: #555");
    m_layout->addWidget(m_controls);
    if (!m_frame.grid)
        m_layout->addStretch();
}

GridView* FramePanel::addGrid(const Frame& frame)
{
    auto* view = new GridView(*frame.grid, this);
    m_layout->addWidget(view);
    return view;
}

void FramePanel::setCurrentRow(int row)
try {
    m_screen.setCurrentRow(m_frame, row);
    if (m_detailView)
        m_detailView->reload();
    m_controls->setText(controlsText(m_screen, m_frame).join('\n'));
} catch (const std::exception&) {
    Q_EMIT failed(std::current_exception());
}

QStringList controlsText(Screen& screen, const Frame& frame)
{
    return screen.toolBar().describe() + frame.actions.describe();
}
