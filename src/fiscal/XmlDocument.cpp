/*
 * Parses XML into one flat vector in document order, with each element followed directly by its
 * descendants. A subtree is therefore the range from the next slot up to m_descendantsEnd, and a
 * search is a forward scan. These pointers lead into the vector, so it must neither grow nor be
 * freed while elements are in use.
 */
#include "XmlDocument.h"

#include <QXmlStreamReader>

const XmlElement *XmlElement::find(const QString &name) const
{
    // Matches at any depth, first in document order. this + 1 is right only for an element in its
    // vector slot, not for a copy held elsewhere.
    for (const XmlElement *element = this + 1; element != m_descendantsEnd; ++element) {
        if (element->m_name == name)
            return element;
    }
    return nullptr;
}

QList<const XmlElement *> XmlElement::findAll(const QString &name) const
{
    QList<const XmlElement *> found;
    for (const XmlElement *element = this + 1; element != m_descendantsEnd; ++element) {
        if (element->m_name == name)
            found.append(element);
    }
    return found;
}

std::optional<QString> XmlElement::textOf(const QString &name) const
{
    const XmlElement *element = find(name);
    // Nothing means the element is absent; one that is present but empty gives an empty string.
    if (!element)
        return std::nullopt;
    return element->text();
}

std::optional<XmlDocument> XmlDocument::parse(const QByteArray &text)
{
    if (text.size() > kMaxSize)
        return std::nullopt;
    // Indexes, not pointers, while the list grows; the ends are set once it is complete.
    auto elements = std::make_shared<std::vector<XmlElement>>(1);
    // Slot 0 stands for the document itself. For <a><b/><c/></a> the slots are document, a, b, c
    // and the ends become 4, 4, 3, 4.
    std::vector<qsizetype> descendantsEnd{0};
    std::vector<qsizetype> open{0};
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            // open also holds slot 0, so its size is the depth of the new element, 1 for the root.
            if (qsizetype(open.size()) > kMaxDepth)
                return std::nullopt;
            // name() leaves out the namespace prefix, so searches use "PtoVta" and not
            // "ar:PtoVta".
            elements->emplace_back().m_name = reader.name().toString();
            descendantsEnd.push_back(0);
            open.push_back(qsizetype(elements->size()) - 1);
            break;
        case QXmlStreamReader::EndElement:
            descendantsEnd[open.back()] = qsizetype(elements->size());
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            (*elements)[open.back()].m_text += reader.text();
            break;
        default:
            break;
        }
    }
    // A size of 1 means that only slot 0 exists and no element was read.
    if (reader.hasError() || elements->size() < 2)
        return std::nullopt;
    descendantsEnd[0] = qsizetype(elements->size());
    for (std::size_t i = 0; i < elements->size(); ++i)
        (*elements)[i].m_descendantsEnd = elements->data() + descendantsEnd[i];
    XmlDocument parsed;
    // Moves the shared pointer, not the vector, so the ends just set stay valid.
    parsed.m_elements = std::move(elements);
    return parsed;
}
