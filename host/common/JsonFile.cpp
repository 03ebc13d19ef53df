/*
 * Reads a JSON file into nodes that check the type of a value whenever it is asked for. load makes
 * the root node, and operator[] and items make child nodes that carry the file path along, so a
 * complaint from any depth can name the file. The typed getters go through expect, which throws by
 * way of fail.
 */
#include "common/JsonFile.h"

#include "common/Faults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

JsonNode::JsonNode(QJsonValue value, QString file, QString key)
    : m_value(std::move(value)), m_file(std::move(file)), m_key(std::move(key))
{
}

JsonNode JsonNode::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw HostError(QString("%1: %2").arg(path, file.errorString()));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // This is false both for broken JSON and for valid JSON with another root, such as a list.
    // Only the first sets an error code, hence the two messages.
    if (!document.isObject())
        throw HostError(QString("%1: %2").arg(path, error.error ? error.errorString() : "expected an object"));
    return {document.object(), path, {}};
}

bool JsonNode::has(const QString& key) const
{
    return expect(QJsonValue::Object, "an object").toObject().contains(key);
}

JsonNode JsonNode::operator[](const QString& key) const
{
    if (!has(key))
        fail(QString("\"%1\" is missing").arg(key));
    return {m_value[key], m_file, key};
}

std::vector<JsonNode> JsonNode::items() const
{
    const QJsonArray array = expect(QJsonValue::Array, "a list").toArray();
    std::vector<JsonNode> nodes;
    // An item has no key of its own and takes the list's, so a complaint about it names the list.
    for (const QJsonValue& item : array)
        nodes.push_back({item, m_file, m_key});
    return nodes;
}

QString JsonNode::text() const
{
    return expect(QJsonValue::String, "a text").toString();
}

QStringList JsonNode::texts() const
{
    QStringList list;
    for (const JsonNode& item : items())
        list << item.text();
    return list;
}

int JsonNode::integer() const
{
    return expect(QJsonValue::Double, "a number").toInt();
}

bool JsonNode::flag() const
{
    return expect(QJsonValue::Bool, "true or false").toBool();
}

QVariantMap JsonNode::map() const
{
    return expect(QJsonValue::Object, "an object").toObject().toVariantMap();
}

QVariant JsonNode::variant() const
{
    // QJsonValue would turn null into a valid QVariant that holds a null pointer, so null is
    // handled apart.
    return m_value.isNull() ? QVariant() : m_value.toVariant();
}

QString JsonNode::textOr(const QString& key, const QString& fallback) const
{
    // The fallback covers an absent key only. A key that is present with null or another type
    // still throws.
    return has(key) ? (*this)[key].text() : fallback;
}

int JsonNode::integerOr(const QString& key, int fallback) const
{
    return has(key) ? (*this)[key].integer() : fallback;
}

bool JsonNode::flagOr(const QString& key, bool fallback) const
{
    return has(key) ? (*this)[key].flag() : fallback;
}

void JsonNode::fail(const QString& complaint) const
{
    throw HostError(QString("%1: %2").arg(m_file, complaint));
}

const QJsonValue& JsonNode::expect(QJsonValue::Type type, const QString& kind) const
{
    if (m_value.type() != type)
        fail(QString("expected %1 in \"%2\"").arg(kind, m_key));
    return m_value;
}

} // namespace standin
