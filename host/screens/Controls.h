#pragma once

#include <HostScreens.h>

#include <QStringList>

#include <map>

namespace standin {

/// A screen's tool bar. An operation on a group that it lacks changes nothing.
class ToolBar final : public ITRVToolBar
{
public:
    void addGroup(const QString& page, const QString& group, bool visible);

    void setGroupVisible(const QString& page, const QString& group, bool visible) override;
    void customizeGroup(const QString& page, const QString& group) override;

    /// A line for each group, such as "group NRO_Home/NRO_Norm: hidden".
    QStringList describe() const;

private:
    struct Group
    {
        bool visible = true;
        bool customized = false;
    };

    Group* find(const QString& page, const QString& group);

    std::map<QString, Group> m_groups;
};

/// A frame's actions. Each starts visible and enabled.
class Actions final : public ITRVActionContainer
{
public:
    explicit Actions(const QStringList& ids = {});

    ITRVAction* getAction(const QString& id) override;

    /// A line for each action, such as "action LargeEquipmentFee: shown, disabled".
    QStringList describe() const;

private:
    struct Action final : ITRVAction
    {
        void setVisible(bool value) override;
        void setEnabled(bool value) override;

        bool visible = true;
        bool enabled = true;
    };

    std::map<QString, Action> m_actions;
};

} // namespace standin
