#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTime>

#include <vector>

namespace standin {

/// One grid-layout call. Each grid setting keeps the calls that it received.
struct LayoutCall
{
    QJsonArray call;     ///< The operation, then every argument after the setting.
    bool missed = false; ///< It named an absent column or title row, and changed nothing.
};

struct Message
{
    QString box; ///< The function that showed it.
    QString text;
    bool hasParent = false;
    bool flag = false;
    QString detail = {};
};

struct LogEntry
{
    QTime start;
    QTime end;
    QString action;
    QJsonObject details;
};

/// What the stand-in was asked to do and has no other place to show.
struct Journal
{
    std::vector<Message> messages;
    std::vector<LogEntry> log;
    std::vector<QJsonArray> conversions; ///< The arguments that follow the norm item.
    QStringList events;                  ///< Engine starts, registrations and refreshes.
};

Journal& journal();

} // namespace standin
