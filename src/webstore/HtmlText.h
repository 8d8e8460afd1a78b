#pragma once

#include <QString>

// A description's HTML as the store builder's plain text: script and style blocks and every
// other tag become a blank, the common named entities and numeric references become their
// characters (a number that is no valid character stays as written), white space runs become
// one blank, and the result is trimmed. Entities are decoded after the tags are removed, so an
// escaped tag stays as text.
QString htmlToPlainText(const QString &html);

// The text with its HTML entities read back: the common named ones (the accented letters of
// Spanish among them), then numeric references, become their characters, each entity replaced
// in turn in a fixed order, "&amp;" before "&lt;", "&quot;" and the letters (so "&amp;lt;"
// ends as "<"); a number that is no valid character stays as written. Nothing else changes.
QString decodeHtmlEntities(const QString &text);
