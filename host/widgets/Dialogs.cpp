#include "common/Faults.h"
#include "widgets/DialogUser.h"

#include <HostDialogs.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using standin::hostCall;

namespace {
std::function<void(TRVDialog&)> dialogUser;
}

standin::DialogUser::DialogUser(std::function<void(TRVDialog&)> act)
{
    dialogUser = std::move(act);
}

standin::DialogUser::~DialogUser()
{
    dialogUser = nullptr;
}

TRVBaseDialog::TRVBaseDialog(QWidget* parent, ITRVUIService* screen) : QDialog(parent), m_screen(screen)
{
    hostCall();
}

TRVDialog::TRVDialog(QWidget* parent, ITRVUIService* screen)
    : TRVBaseDialog(parent, screen), m_mainBoxLayout(new QVBoxLayout(this)), m_okButton(new QPushButton("确定", this)),
      m_cancelButton(new QPushButton("取消", this))
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    m_mainBoxLayout->addLayout(buttons);

    // Enter means OK or nothing: it must never fall to Cancel while OK is disabled.
    m_okButton->setDefault(true);
    m_cancelButton->setAutoDefault(false);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TRVDialog::accept()
{
    hostCall();
    TRVBaseDialog::accept();
}

void TRVDialog::reject()
{
    hostCall();
    TRVBaseDialog::reject();
}

PMXCustomTitleFrame::PMXCustomTitleFrame(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_title(new QLabel(this))
{
    hostCall();
    m_title->setTextFormat(Qt::PlainText);
    m_title->setStyleSheet("background: #2f5f8f; color: white; padding: 4px");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_title);
}

void PMXCustomTitleFrame::setTitleName(const QString& title)
{
    hostCall();
    m_title->setText(title);
    setWindowTitle(title);
}

PMXCustomTitleDialog::PMXCustomTitleDialog(QWidget* parent, Qt::WindowFlags flags, bool, bool, bool, ITRVUIService*,
                                           bool, bool, bool)
    : PMXCustomTitleFrame(parent, flags)
{
}

PMXCustomTitleDialog::~PMXCustomTitleDialog()
{
    if (m_dialog)
        m_dialog->setParent(nullptr);
}

void PMXCustomTitleDialog::addDialog(TRVDialog* dialog, const QString& title)
{
    setTitleName(title.isEmpty() ? dialog->windowTitle() : title);
    m_dialog = dialog;
    dialog->setParent(this, Qt::Widget);
    static_cast<QBoxLayout*>(layout())->addWidget(dialog, 1);
    connect(dialog, &QDialog::finished, this, &QDialog::done);

    // Qt would give the focus to the buttons, which were made first. Typing belongs in the first input.
    const QList<QWidget*> children = dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const auto input = std::find_if(children.begin(), children.end(), [](QWidget* child) {
        return child->focusPolicy() != Qt::NoFocus && !qobject_cast<QPushButton*>(child);
    });
    if (input != children.end())
        (*input)->setFocus();
}

int PMXCustomTitleDialog::dialogExec()
{
    hostCall();
    if (!dialogUser)
        return exec();

    show();
    dialogUser(*m_dialog);
    hide();
    return result();
}

void PMXCustomTitleDialog::reject()
{
    if (m_dialog)
        m_dialog->reject();
    else
        PMXCustomTitleFrame::reject();
}

TRVComboBox::TRVComboBox(ITRVUIService*, QWidget* parent) : QComboBox(parent)
{
    hostCall();
}

TRVLineEdit::TRVLineEdit(ITRVUIService*, QWidget* parent, bool framed) : QLineEdit(parent)
{
    hostCall();
    setFrame(framed);
}
