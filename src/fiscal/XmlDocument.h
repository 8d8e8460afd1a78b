#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One element of a parsed answer, named by its local name (namespace prefixes dropped). The
// elements of a document are kept in one flat list in document order, each knowing where its
// descendants end, so that searching and freeing never recurse.
class XmlElement
{
public:
    QString name() const { return m_name; }
    // The concatenation of the element's direct text and CDATA children, untrimmed.
    QString text() const { return m_text; }
    // The first descendant with that local name, in document order, or nullptr.
    const XmlElement *find(const QString &name) const;
    // Every descendant with that local name, in document order.
    QList<const XmlElement *> findAll(const QString &name) const;
    // The text of find(name), or nothing when there is no such element.
    std::optional<QString> textOf(const QString &name) const;

private:
    friend class XmlDocument;

    QString m_name;
    QString m_text;
    // The element's descendants are the elements after it up to, not including, this one.
    const XmlElement *m_descendantsEnd = nullptr;
};

// A parsed XML text. Searches start at the document, so the root element itself is found too.
class XmlDocument
{
public:
    // Longest answer read, and deepest nesting of elements; ARCA's answers stay far below both.
    static constexpr qsizetype kMaxSize = 2 * 1024 * 1024;
    static constexpr int kMaxDepth = 64;

    // Nothing when the text is not well-formed XML with one root element, is longer than
    // kMaxSize or nests deeper than kMaxDepth. Document type declarations are refused: no
    // answer of ARCA carries one.
    static std::optional<XmlDocument> parse(const QByteArray &text);
    static std::optional<XmlDocument> parse(const QString &text) { return parse(text.toUtf8()); }

    const XmlElement *find(const QString &name) const { return document().find(name); }
    QList<const XmlElement *> findAll(const QString &name) const
    {
        return document().findAll(name);
    }
    std::optional<QString> textOf(const QString &name) const { return document().textOf(name); }

private:
    // The document node first, then every element in document order.
    const XmlElement &document() const { return m_elements->front(); }

    std::shared_ptr<const std::vector<XmlElement>> m_elements;
};
