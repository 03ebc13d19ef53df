/*
 * Keeps the state of a screen's tool bar groups and of a frame's actions in ordered maps, changes
 * it through the host's interfaces and lists it as text. The overridden operations call hostCall
 * before they look up or change anything; setting up and describing do not.
 */
#include "screens/Controls.h"

#include "common/Faults.h"

namespace standin {

namespace {

QString visibility(bool visible)
{
    return visible ? "shown" : "hidden";
}

} // namespace

void ToolBar::addGroup(const QString& page, const QString& group, bool visible)
{
    // Page and group form one key, so equal group names on two pages stay apart. Adding a group
    // again replaces it and clears its customized mark.
    m_groups[page + '/' + group] = {visible};
}

void ToolBar::setGroupVisible(const QString& page, const QString& group, bool visible)
{
    if (Group* found = find(page, group))
        found->visible = visible;
}

void ToolBar::customizeGroup(const QString& page, const QString& group)
{
    if (Group* found = find(page, group))
        found->customized = true;
}

QStringList ToolBar::describe() const
{
    QStringList lines;
    for (const auto& [name, group] : m_groups)
        lines << QString("group %1: %2%3").arg(name, visibility(group.visible), group.customized ? ", customized" : "");
    return lines;
}

ToolBar::Group* ToolBar::find(const QString& page, const QString& group)
{
    hostCall();
    const auto found = m_groups.find(page + '/' + group);
    return found == m_groups.end() ? nullptr : &found->second;
}

Actions::Actions(const QStringList& ids)
{
    // A repeated id keeps its first action.
    for (const QString& id : ids)
        m_actions.try_emplace(id);
}

ITRVAction* Actions::getAction(const QString& id)
{
    hostCall();
    const auto found = m_actions.find(id);
    // The pointer stays valid while the map keeps the entry, as map nodes do not move.
    return found == m_actions.end() ? nullptr : &found->second;
}

QStringList Actions::describe() const
{
    QStringList lines;
    for (const auto& [id, action] : m_actions)
        lines << QString("action %1: %2, %3")
                     .arg(id, visibility(action.visible), action.enabled ? "enabled" : "disabled");
    return lines;
}

void Actions::Action::setVisible(bool value)
{
    hostCall();
    visible = value;
}

void Actions::Action::setEnabled(bool value)
{
    hostCall();
    enabled = value;
}

} // namespace standin
