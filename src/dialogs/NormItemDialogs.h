#pragma once

#include <HostDialogs.h>

class IPMXJobService;
class QHBoxLayout;
class QJsonObject;

// What the two norm-item dialogs share.

/// Null when there is no screen, or no job behind it.
IPMXJobService* jobServiceOf(ITRVUIService* screen);

/// The host's window around a dialog. Declare it before the dialog, so that the dialog is destroyed first.
class NormItemDialogShell final : public PMXCustomTitleDialog
{
public:
    NormItemDialogShell(QWidget* parent, ITRVUIService* screen);

    /// Runs modally at the dialog's size. The dialog's own accept and reject act on the user's answer.
    void execAtSizeOf(const QWidget& dialog);
};

/// A new row of the dialog's main layout. The dialog owns it from the start, so that no exception can leak it.
QHBoxLayout* insertRow(TRVDialog& dialog, int position);

/// Writes the user's confirmation to the action log, under the dialog's class name.
void logAccept(const TRVDialog& dialog, QJsonObject details);
