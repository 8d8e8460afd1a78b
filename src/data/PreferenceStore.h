#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Database;

// The per-user key-value store of typed preferences, shared by all profiles (keys of a
// profile carry its prefix, see profileKey). A value read with another type than it was
// written with reads as absent.
class PreferenceStore
{
public:
    explicit PreferenceStore(QString filePath);
    ~PreferenceStore();

    // The process store: the installed one, else the user's file (opened on first use).
    static PreferenceStore &instance();
    // Replaces the process store (nullptr restores the user's). The caller keeps ownership.
    static void setInstance(PreferenceStore *store);
    static QString defaultFilePath();

    std::optional<bool> boolValue(const QString &key);
    std::optional<qint64> intValue(const QString &key);
    std::optional<double> doubleValue(const QString &key);
    std::optional<QString> stringValue(const QString &key);
    std::optional<QStringList> stringListValue(const QString &key);

    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    void setDouble(const QString &key, double value);
    void setString(const QString &key, const QString &value);
    void setStringList(const QString &key, const QStringList &value);

    bool contains(const QString &key);
    void remove(const QString &key);
    QStringList keys();
    // Writes the value of one key under another with the same type; an absent value is
    // not copied. Returns whether a value was copied.
    bool copy(const QString &from, const QString &to);

private:
    enum class Type { Bool = 0, Int = 1, Double = 2, String = 3, StringList = 4 };
    Database &db();
    template<typename T, typename ReadFn>
    std::optional<T> read(const QString &key, Type type, ReadFn readValue);
    template<typename BindFn>
    void write(const QString &key, Type type, BindFn bindValue);

    QString m_filePath;
    std::unique_ptr<Database> m_db;
};
