#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One element of a parsed answer, named by its local name (namespace prefixes dropped).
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
    void collect(const QString &name, QList<const XmlElement *> &found, bool firstOnly) const;

    QString m_name;
    QString m_text;
    std::vector<std::unique_ptr<XmlElement>> m_children;
};

// A parsed XML text. Searches start at the document, so the root element itself is found too.
class XmlDocument
{
public:
    // Nothing when the text is not well-formed XML with one root element. Document type
    // declarations are refused: no answer of ARCA carries one.
    static std::optional<XmlDocument> parse(const QByteArray &text);
    static std::optional<XmlDocument> parse(const QString &text) { return parse(text.toUtf8()); }

    const XmlElement *find(const QString &name) const { return m_document->find(name); }
    QList<const XmlElement *> findAll(const QString &name) const { return m_document->findAll(name); }
    std::optional<QString> textOf(const QString &name) const { return m_document->textOf(name); }

private:
    std::shared_ptr<const XmlElement> m_document;
};
