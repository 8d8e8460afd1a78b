#include "XmlDocument.h"

#include <QXmlStreamReader>

const XmlElement *XmlElement::find(const QString &name) const
{
    QList<const XmlElement *> found;
    collect(name, found, true);
    return found.isEmpty() ? nullptr : found.first();
}

QList<const XmlElement *> XmlElement::findAll(const QString &name) const
{
    QList<const XmlElement *> found;
    collect(name, found, false);
    return found;
}

std::optional<QString> XmlElement::textOf(const QString &name) const
{
    const XmlElement *element = find(name);
    if (!element)
        return std::nullopt;
    return element->text();
}

void XmlElement::collect(const QString &name, QList<const XmlElement *> &found, bool firstOnly) const
{
    for (const auto &child : m_children) {
        if (child->m_name == name) {
            found.append(child.get());
            if (firstOnly)
                return;
        }
        child->collect(name, found, firstOnly);
        if (firstOnly && !found.isEmpty())
            return;
    }
}

std::optional<XmlDocument> XmlDocument::parse(const QByteArray &text)
{
    auto document = std::make_shared<XmlElement>();
    std::vector<XmlElement *> open{document.get()};
    bool sawRoot = false;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return std::nullopt;
        case QXmlStreamReader::StartElement: {
            auto element = std::make_unique<XmlElement>();
            element->m_name = reader.name().toString();
            XmlElement *raw = element.get();
            open.back()->m_children.push_back(std::move(element));
            open.push_back(raw);
            sawRoot = true;
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            open.back()->m_text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !sawRoot)
        return std::nullopt;
    XmlDocument parsed;
    parsed.m_document = std::move(document);
    return parsed;
}
