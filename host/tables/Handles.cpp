#include "expressions/Expression.h"
#include "tables/TableData.h"

#include <HostNames.h>

using mbt::open;

namespace {

std::vector<MBTRecord> select(const MBTTable& table, const QString& filter, MBTFilterCallback callback, int fromRow)
{
    const mbt::TableData& data = open(table);
    const standin::Expression passes = filter.isEmpty() ? nullptr : standin::parseExpression(filter);

    std::vector<MBTRecord> records;
    for (int row = fromRow; row < int(data.rows.size()); ++row) {
        const MBTRecord record(table.data(), row);
        if ((!passes || standin::evaluate(passes, record, row + 1).toBool()) && (!callback || callback(record)))
            records.push_back(record);
    }
    return records;
}

} // namespace

DVNData::DVNData(QVariant value) : m_value(std::move(value)) {}

double DVNData::asFloat() const
{
    standin::hostCall();
    return m_value.toDouble();
}

MBTField::MBTField(std::shared_ptr<mbt::TableData> table, int row, int column)
    : Handle(std::move(table)), m_row(row), m_column(column)
{
}

QString MBTField::fieldName() const
{
    return open(*this).fields.at(m_column);
}

QVariant MBTField::value() const
{
    return open(*this).rows.at(m_row).at(m_column);
}

bool MBTField::asBoolean() const
{
    return value().toBool();
}

int MBTField::asInteger() const
{
    return MBTRecord(data(), m_row).asInteger(fieldName());
}

QString MBTField::asString() const
{
    return value().toString();
}

MBTRecord::MBTRecord(std::shared_ptr<mbt::TableData> table, int row) : Handle(std::move(table)), m_row(row) {}

MBTTable MBTRecord::table() const
{
    open(*this);
    return MBTTable(data());
}

MBTField MBTRecord::findField(const QString& name) const
{
    const int column = open(*this).columnOfField.value(name, -1);
    return column < 0 ? MBTField() : MBTField(data(), m_row, column);
}

bool MBTRecord::isNull(const QString& name) const
{
    const MBTField field = findField(name);
    return field.isEmpty() || field.value().isNull();
}

int MBTRecord::asInteger(const QString& name) const
{
    return QVariant(asFloat(name)).toInt();
}

double MBTRecord::asFloat(const QString& name) const
{
    return open(*this).number(m_row, name);
}

QString MBTRecord::asString(const QString& name) const
{
    return open(*this).value(m_row, name).toString();
}

void MBTRecord::setAsInteger(const QString& name, int value)
{
    open(*this).setValue(m_row, name, value);
}

void MBTRecord::setAsFloat(const QString& name, double value)
{
    open(*this).setValue(m_row, name, value);
}

void MBTRecord::setAsString(const QString& name, const QString& value)
{
    open(*this).setValue(m_row, name, value);
}

DVNData MBTRecord::evalExpr(const QString& expression) const
{
    return DVNData(standin::evaluate(standin::parseExpression(expression), *this, m_row + 1));
}

MBTRecordList::MBTRecordList(std::vector<MBTRecord> records) : m_records(std::move(records)) {}

int MBTRecordList::count() const
{
    standin::hostCall();
    return int(m_records.size());
}

MBTRecord MBTRecordList::record(int index) const
{
    standin::hostCall();
    return m_records.at(index);
}

QString MBTTable::fullName() const
{
    return open(*this).name;
}

MBTRecord MBTTable::firstRecord() const
{
    return open(*this).rows.empty() ? MBTRecord() : MBTRecord(data(), 0);
}

MBTRecord MBTTable::findByID(long id) const
{
    const auto& rowOfID = open(*this).rowOfID;
    const auto found = rowOfID.find(id);
    return found == rowOfID.end() ? MBTRecord() : MBTRecord(data(), found->second);
}

MBTRecord MBTTable::locateEx(const QString& filter, int fromRow) const
{
    const std::vector<MBTRecord> records = select(*this, filter, nullptr, fromRow);
    return records.empty() ? MBTRecord() : records.front();
}

MBTRecordList MBTTable::createRecordList(const QString& filter, MBTFilterCallback callback) const
{
    return MBTRecordList(select(*this, filter, callback, 0));
}

MBTView MBTTable::createView(const QString& filter, MBTFilterCallback callback) const
{
    return MBTView(select(*this, filter, callback, 0));
}

void MBTTable::setMode(MBTTableMode mode)
{
    open(*this).mode = mode;
}

MBTTablePersistent* MBTTable::persistent() const
{
    return &open(*this);
}

MBTTable MBTDatabase::findTable(const QString& name) const
{
    return open(*this).tables.value(name);
}

MBTDatabase MBTModel::database(int index) const
{
    const mbt::ModelData& model = open(*this);
    return index == 0 ? model.business : MBTDatabase();
}

MBTTable MBTModel::findTable(const QString& database, const QString& table) const
{
    const mbt::ModelData& model = open(*this);
    return database == dbnBusinessDB ? model.business.findTable(table) : MBTTable();
}
