#pragma once

#include "data/storage/RecordDescription.h"

#include <functional>

// A stored record as one JSON object, by its record description: the id and every property
// that is not absent. Reading starts from the absent-value defaults and skips what it does
// not know.
template<typename R>
void writeRecordJson(JsonWriter &writer, const R &record)
{
    writer.beginObject();
    writer.key(QStringLiteral("id"));
    writer.integer(record.id);
    for (const FieldDescription<R> &field : recordDescription<R>().fields()) {
        if (!field.computed)
            field.writeMember(writer, record);
    }
    writer.endObject();
}

template<typename R>
R readRecordJson(JsonReader &reader)
{
    R record;
    if (!reader.enterObject())
        return record;
    const auto &fields = recordDescription<R>().fields();
    QString key;
    while (reader.nextMember(key)) {
        if (key == QLatin1String("id")) {
            record.id = reader.readInteger(kAutoId);
            continue;
        }
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const FieldDescription<R> &f) { return f.name == key; });
        if (field == fields.end() || field->computed)
            reader.skip();
        else
            field->readMember(reader, record);
    }
    return record;
}

// Members a pending file adds to a receipt's own object: written before its closing brace,
// and offered each member the receipt's reader does not know (true when it took the value).
using ExtraJsonMembers = std::function<void(JsonWriter &)>;
using ExtraJsonMemberReader = std::function<bool(const QString &key, JsonReader &)>;
