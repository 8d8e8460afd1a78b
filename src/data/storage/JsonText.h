#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A small, fast writer and reader of the JSON text in which embedded records and lists are
// stored. The text is standard JSON; the reader accepts any JSON and skips what it does not
// expect, so stored text written by other tools still reads.
class JsonWriter
{
public:
    explicit JsonWriter(QByteArray &out) : m_out(out) {}

    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void key(const QString &name);
    void string(const QString &value);
    void integer(qint64 value);
    void number(double value); // NaN and infinities are written as null
    void boolean(bool value);
    void null();

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    QByteArray &m_out;
    bool m_needsComma = false;
};

class JsonReader
{
public:
    explicit JsonReader(const QByteArray &text);

    // The kind of the next value; Invalid at the end or on broken text.
    enum class Kind { Invalid, Null, Bool, Number, String, Array, Object };
    Kind peek();

    // Each reader consumes the next value; a value of another kind is skipped and gives the
    // fallback (null gives it too).
    QString readString();
    double readNumber(double fallback);
    qint64 readInteger(qint64 fallback);
    bool readBool(bool fallback);
    void skip();

    // Arrays: enterArray() then, while nextElement(), read one value each time.
    bool enterArray();
    bool nextElement();
    // Objects: enterObject() then, while nextMember(key), read the member's value.
    bool enterObject();
    bool nextMember(QString &key);

    bool failed() const { return m_failed; }

private:
    void skipSpace();
    bool parseString(QString &out);
    bool expectLiteral(const char *literal);
    bool enter(Kind kind);
    // Moves to the next element of the open array or object, false at its closing bracket.
    bool next(char closing);

    const char *m_pos;
    const char *m_end;
    int m_skipDepth = 0; // arrays and objects being skipped, one inside the other
    bool m_failed = false;
    bool m_first = false;
};
