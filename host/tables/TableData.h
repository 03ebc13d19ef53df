#pragma once

#include "common/Faults.h"

#include <HostTables.h>

#include <QHash>
#include <QStringList>

#include <unordered_map>

namespace standin {
class JsonNode;
}

namespace mbt {

struct TableData final : MBTTablePersistent
{
    QString name;
    QString file; ///< Where it was loaded from, for error messages.
    QStringList fields;
    QHash<QString, int> columnOfField;
    std::vector<std::vector<QVariant>> rows;
    std::unordered_map<long, int> rowOfID;
    MBTTableMode mode = MBTTableMode::ReadWrite;

    void fill(const QStringList& newFields, std::vector<std::vector<QVariant>> newRows);
    void fill(const standin::JsonNode& table);
    void loadFromFile(const QString& path, const QString& section, bool keepIDs) override;

    const QVariant& value(int row, const QString& field) const;
    double number(int row, const QString& field) const;
    void setValue(int row, const QString& field, const QVariant& value);

    /// Throws a HostError that names the table and its file.
    [[noreturn]] void fail(const QString& complaint) const;

private:
    int columnOf(const QString& field) const;
};

struct DatabaseData
{
    QHash<QString, MBTTable> tables;
};

/// The stand-in's models have one database, the business database.
struct ModelData
{
    MBTDatabase business{std::make_shared<DatabaseData>()};
};

/// The way into a handle for every operation, so that an unguarded read always shows.
template <class Data>
Data& open(const Handle<Data>& handle)
{
    standin::hostCall();
    if (handle.isEmpty())
        throw standin::HostError("use of an empty table-engine handle");
    return *handle.data();
}

} // namespace mbt
