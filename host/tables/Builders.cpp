#include "tables/Builders.h"

#include "common/JsonFile.h"
#include "tables/TableData.h"

namespace standin {

MBTTable makeTable(const QString& name, const QStringList& fields, std::vector<std::vector<QVariant>> rows)
{
    auto table = std::make_shared<mbt::TableData>();
    table->name = name;
    table->fill(fields, std::move(rows));
    return MBTTable(table);
}

MBTRecord makeRecord(const QString& table, const QVariantMap& values)
{
    return makeTable(table, values.keys(), {std::vector<QVariant>(values.begin(), values.end())}).firstRecord();
}

MBTModel makeModel(const std::vector<MBTTable>& tables)
{
    const MBTModel model(std::make_shared<mbt::ModelData>());
    for (const MBTTable& table : tables)
        putTable(model, table);
    return model;
}

MBTModel loadModel(const QString& path)
{
    std::vector<MBTTable> tables;
    for (const JsonNode& node : JsonNode::load(path)["tables"].items()) {
        tables.push_back(makeTable(node["name"].text(), {}, {}));
        tables.back().data()->fill(node);
    }
    return makeModel(tables);
}

void putTable(const MBTModel& model, const MBTTable& table)
{
    mbt::open(model.database(0)).tables.insert(table.fullName(), table);
}

} // namespace standin
