#pragma once

#include "HostExport.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace mbt {

struct TableData;
struct DatabaseData;
struct ModelData;

/// A copyable reference into the table engine. Every operation but isEmpty throws on an empty handle.
template <class Data>
class Handle
{
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Data> data) : m_data(std::move(data)) {}

    bool isEmpty() const { return !m_data; }

    /// Opaque outside the engine.
    const std::shared_ptr<Data>& data() const { return m_data; }

private:
    std::shared_ptr<Data> m_data;
};

/// Starts the table engine. Returns a complaint, or an empty text.
HOST_API QString initEngine(const QString& installPath);

} // namespace mbt

class DVNEngine;
class MBTTable;

/// The value of a record expression.
class HOST_API DVNData
{
public:
    explicit DVNData(QVariant value);

    double asFloat() const;

private:
    QVariant m_value;
};

/// One field of one record. A null value reads as 0, false or an empty text.
class HOST_API MBTField : public mbt::Handle<mbt::TableData>
{
public:
    MBTField() = default;
    MBTField(std::shared_ptr<mbt::TableData> table, int row, int column);

    QString fieldName() const;
    QVariant value() const;
    bool asBoolean() const;
    int asInteger() const;
    QString asString() const;

private:
    int m_row = 0;
    int m_column = 0;
};

/// One row of a table. Reading or writing a field that the table lacks throws.
class HOST_API MBTRecord : public mbt::Handle<mbt::TableData>
{
public:
    MBTRecord() = default;
    MBTRecord(std::shared_ptr<mbt::TableData> table, int row);

    MBTTable table() const;

    /// Empty when the table has no such field.
    MBTField findField(const QString& name) const;
    /// True when the record holds no value under this name.
    bool isNull(const QString& name) const;

    int asInteger(const QString& name) const;
    double asFloat(const QString& name) const;
    QString asString(const QString& name) const;

    void setAsInteger(const QString& name, int value);
    void setAsFloat(const QString& name, double value);
    void setAsString(const QString& name, const QString& value);

    DVNData evalExpr(const QString& expression) const;

    /// The record's place in its table, counted from 0.
    int row() const { return m_row; }

private:
    int m_row = 0;
};

class HOST_API MBTRecordList
{
public:
    explicit MBTRecordList(std::vector<MBTRecord> records);

    int count() const;
    MBTRecord record(int index) const;

private:
    std::vector<MBTRecord> m_records;
};

/// The records of a table that a grid shows.
class HOST_API MBTView : public MBTRecordList
{
public:
    using MBTRecordList::MBTRecordList;
};

class HOST_API MBTTablePersistent
{
public:
    virtual ~MBTTablePersistent() = default;

    /// Replaces the table's fields and records. Throws, naming the file, when it cannot be read.
    virtual void loadFromFile(const QString& path, const QString& section, bool keepIDs) = 0;
};

enum class MBTTableMode { ReadWrite = 0, ReadOnly = 2 };

using MBTFilterCallback = bool (*)(const MBTRecord&);

/// In a filter, a text literal stands between single quotes, and a quote inside it is doubled.
class HOST_API MBTTable : public mbt::Handle<mbt::TableData>
{
public:
    using Handle::Handle;

    QString fullName() const;

    // Each of these three gives an empty record when there is none.
    MBTRecord firstRecord() const;
    MBTRecord findByID(long id) const;
    MBTRecord locateEx(const QString& filter, int fromRow) const;

    MBTRecordList createRecordList(const QString& filter, MBTFilterCallback callback) const;
    MBTView createView(const QString& filter, MBTFilterCallback callback) const;

    void setMode(MBTTableMode mode);
    MBTTablePersistent* persistent() const;
};

class HOST_API MBTDatabase : public mbt::Handle<mbt::DatabaseData>
{
public:
    using Handle::Handle;

    /// Empty when there is no such table.
    MBTTable findTable(const QString& name) const;
};

class HOST_API MBTModel : public mbt::Handle<mbt::ModelData>
{
public:
    using Handle::Handle;

    /// Empty when there is no such database.
    MBTDatabase database(int index) const;
    /// Empty when there is no such database or table.
    MBTTable findTable(const QString& database, const QString& table) const;
};

class HOST_API MBTEngine
{
public:
    /// Null when the engine offers none.
    DVNEngine* exprEngine() const;
    MBTTable createTempTable(const QString& name, const MBTModel& model, DVNEngine* exprEngine) const;
};

/// An empty name gives the default engine.
HOST_API MBTEngine mbtEngine(const QString& name);

class HOST_API PMXShareMBTUtils
{
public:
    /// A field of a table's first record. Empty when the table, the record or the field is missing.
    static MBTField findPropTableField(const MBTModel& model, const QString& database, const QString& table,
                                       const QString& field);

    /// Empty when there is no such file. Throws, naming the file, when it is malformed.
    static MBTModel loadMBTModel(const QString& path, bool, bool, bool, bool);
};

class HOST_API PMXBaseServiceMBTEngineLoader
{
public:
    virtual ~PMXBaseServiceMBTEngineLoader() = default;
    virtual void initEngine(const QString& installPath) = 0;
};

class HOST_API PMXServiceMBTEngineLoader : public PMXBaseServiceMBTEngineLoader
{
public:
    void initEngine(const QString& installPath) override;
};
