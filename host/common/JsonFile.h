#pragma once

#include <QJsonValue>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace standin {

/// A value in a data file. Asking it for what it does not hold throws a HostError that names the file.
class JsonNode
{
public:
    static JsonNode load(const QString& path);

    bool has(const QString& key) const;
    JsonNode operator[](const QString& key) const;
    std::vector<JsonNode> items() const;

    QString text() const;
    QStringList texts() const;
    int integer() const;
    bool flag() const;
    QVariantMap map() const;
    /// Invalid for null.
    QVariant variant() const;

    // Members that may be left out.
    QString textOr(const QString& key, const QString& fallback) const;
    int integerOr(const QString& key, int fallback) const;
    bool flagOr(const QString& key, bool fallback) const;

    const QString& file() const { return m_file; }
    [[noreturn]] void fail(const QString& complaint) const;

private:
    JsonNode(QJsonValue value, QString file, QString key);

    const QJsonValue& expect(QJsonValue::Type type, const QString& kind) const;

    QJsonValue m_value;
    QString m_file;
    QString m_key;
};

} // namespace standin
