#pragma once

#include <QtGlobal>

#include <functional>

class TRVDialog;

namespace standin {

/// Stands in for the person at the screen. While it lives, a shell shows its dialog, hands it to `act` in place of
/// running an event loop, and closes when `act` returns. What `act` throws passes through the shell.
class DialogUser
{
public:
    explicit DialogUser(std::function<void(TRVDialog&)> act);
    ~DialogUser();
    Q_DISABLE_COPY(DialogUser)
};

} // namespace standin
