/*
 * Records message boxes and user action log entries in one shared Journal instead of showing or
 * sending them. The message box functions differ only in the name and arguments they pass to show,
 * which appends to the journal. Entries stay in call order and pile up until a caller clears them.
 */
#include "common/Journal.h"

#include "common/Faults.h"

#include <HostUtils.h>

standin::Journal& standin::journal()
{
    // Built on the first call and kept until the program ends, so references to it stay valid
    // between calls.
    static Journal instance;
    return instance;
}

namespace {

void show(standin::Message message)
{
    // Comes before the append, so a call that is made to fail leaves no message behind.
    standin::hostCall();
    standin::journal().messages.push_back(std::move(message));
}

} // namespace

void PMXUserActionLogUtils::dologAction(QTime start, QTime end, const QString& action, QJsonObject& details)
{
    standin::hostCall();
    standin::journal().log.push_back({start, end, action, details});
}

void ZVFMessageBox::tip(const QString& text, QWidget* parent, bool flag)
{
    show({"ZVFMessageBox::tip", text, parent != nullptr, flag});
}

void HJRKMessageBox::tip(const QString& text, QWidget* parent, bool flag, const QString& detail)
{
    show({"HJRKMessageBox::tip", text, parent != nullptr, flag, detail});
}

void HJRKMessageBox::sucess(const QString& text, QWidget* parent, const QString& detail)
{
    show({"HJRKMessageBox::sucess", text, parent != nullptr, false, detail});
}

void ITRVMessageBoxIntf::tip(const QString& text)
{
    // The members left out take their defaults: no parent, a false flag and an empty detail.
    show({"ITRVMessageBoxIntf::tip", text});
}

void ITRVMessageBoxIntf::sucess(const QString& text)
{
    show({"ITRVMessageBoxIntf::sucess", text});
}

void ITRVMessageBoxIntf::warn(const QString& text)
{
    show({"ITRVMessageBoxIntf::warn", text});
}

void ITRVMessageBoxIntf::error(const QString& text)
{
    show({"ITRVMessageBoxIntf::error", text});
}

void ITRVMessageBoxIntf::network(const QString& text)
{
    show({"ITRVMessageBoxIntf::network", text});
}

void ITRVMessageBoxIntf::confirm(const QString& text)
{
    show({"ITRVMessageBoxIntf::confirm", text});
}

void ITRVMessageBoxIntf::crush(const QString& text)
{
    show({"ITRVMessageBoxIntf::crush", text});
}

void ITRVMessageBoxIntf::link(const QString& text)
{
    show({"ITRVMessageBoxIntf::link", text});
}
