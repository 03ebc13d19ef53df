#include "tables/TableData.h"

#include "common/JsonFile.h"

namespace mbt {

void TableData::fill(const QStringList& newFields, std::vector<std::vector<QVariant>> newRows)
{
    for (const std::vector<QVariant>& row : newRows) {
        if (int(row.size()) != newFields.size())
            fail("has a row that does not match its fields");
    }
    fields = newFields;
    rows = std::move(newRows);

    columnOfField.clear();
    for (int column = 0; column < fields.size(); ++column)
        columnOfField.insert(fields[column], column);

    rowOfID.clear();
    if (const int idColumn = fields.indexOf("ID"); idColumn >= 0) {
        for (int row = 0; row < int(rows.size()); ++row)
            rowOfID.emplace(rows[row][idColumn].toInt(), row);
    }
}

void TableData::fill(const standin::JsonNode& table)
{
    file = table.file();
    std::vector<std::vector<QVariant>> newRows;
    for (const standin::JsonNode& row : table["rows"].items()) {
        std::vector<QVariant>& values = newRows.emplace_back();
        for (const standin::JsonNode& cell : row.items())
            values.push_back(cell.variant());
    }
    fill(table["fields"].texts(), std::move(newRows));
}

void TableData::loadFromFile(const QString& path, const QString&, bool)
{
    standin::hostCall();
    fill(standin::JsonNode::load(path));
}

const QVariant& TableData::value(int row, const QString& field) const
{
    return rows.at(row)[columnOf(field)];
}

double TableData::number(int row, const QString& field) const
{
    const QVariant& stored = value(row, field);
    bool isNumber = false;
    const double result = stored.toDouble(&isNumber);
    if (!isNumber && !stored.isNull())
        fail("holds no number in " + field);
    return result;
}

void TableData::setValue(int row, const QString& field, const QVariant& value)
{
    if (mode == MBTTableMode::ReadOnly)
        fail("is read-only");
    rows.at(row)[columnOf(field)] = value;
}

int TableData::columnOf(const QString& field) const
{
    const int column = columnOfField.value(field, -1);
    if (column < 0)
        fail("has no field " + field);
    return column;
}

void TableData::fail(const QString& complaint) const
{
    const QString message = QString("table %1 %2").arg(name, complaint).simplified();
    throw standin::HostError(file.isEmpty() ? message : file + ": " + message);
}

} // namespace mbt
