/*
 * Provides what the norm-item dialogs have in common: job lookup, outer window, layout rows and
 * logging.
 */
#include "dialogs/NormItemDialogs.h"

#include <HostServices.h>

#include <QBoxLayout>
#include <QJsonObject>
#include <QTime>

IPMXJobService* jobServiceOf(ITRVUIService* screen)
{
    // The cast also gives null for a screen whose service is of another kind.
    return screen ? dynamic_cast<IPMXJobService*>(screen->getService()) : nullptr;
}

NormItemDialogShell::NormItemDialogShell(QWidget* parent, ITRVUIService* screen)
    : PMXCustomTitleDialog(parent, Qt::WindowFlags(), false, false, true, screen, false, false, true)
{
}

void NormItemDialogShell::execAtSizeOf(const QWidget& dialog)
{
    // The dialog must have its final size before this call, since the window is fixed to it.
    setFixedSize(dialog.width(), dialog.height());
    dialogExec();
}

QHBoxLayout* insertRow(TRVDialog& dialog, int position)
{
    QBoxLayout* mainLayout = dialog.mainBoxLayout();
    auto* row = new QHBoxLayout;
    mainLayout->insertLayout(position, row);
    return row;
}

void logAccept(const TRVDialog& dialog, QJsonObject details)
{
    // Both times are taken here, so the entry marks the moment of acceptance, not how long the
    // dialog was open.
    const QTime start = QTime::currentTime();
    const QTime end = QTime::currentTime();
    const QString action = QString::fromUtf8(dialog.metaObject()->className()) + QLatin1String("|Accept");
    PMXUserActionLogUtils::dologAction(start, end, action, details);
}
