#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// Writes JSON text whose object members keep the order in which they are written
// (QJsonObject sorts its keys). Values are written one after another:
//
//     OrderedJsonWriter json;
//     json.beginObject();
//     json.key("id");
//     json.string(id);
//     json.endObject();
//
// With an indentation, the text is laid out one member or element per line with that many
// blanks per level ({} and [] when empty); with 0 it is compact. No trailing newline.
class OrderedJsonWriter
{
public:
    explicit OrderedJsonWriter(int indentation = 2);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Names the next value of the open object.
    void key(const QString &name);

    void string(const QString &text);
    void boolean(bool value);
    void integer(qint64 value);
    // Shortest text that reads back as the same double, with ".0" on whole numbers
    // ("150.0", "2.5", "1e-7", "1e+21"). NaN and infinities, which JSON cannot hold, are null.
    void number(double value);
    void null();
    // A value already written as JSON text (by a compact writer of its own), taken as it is.
    void encoded(const QString &json);

    // The text number() writes for a finite double.
    static QString numberText(double value);

    QString text() const { return m_text; }
    QByteArray toUtf8() const { return m_text.toUtf8(); }

private:
    struct Level
    {
        bool isObject = false;
        bool empty = true;
    };

    void beginValue();
    void beginItem();
    void close(bool isObject, QChar bracket);
    void newLine();
    void writeEscaped(const QString &text);

    int m_indentation;
    QList<Level> m_levels;
    bool m_afterKey = false;
    QString m_text;
};
