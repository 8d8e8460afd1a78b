#pragma once

#include <QString>

// The answer of a service operation that refuses or fails as a value: whether it succeeded,
// and the text for the user (the success text, or why it was refused or failed; may be empty).
struct Outcome
{
    bool succeeded = false;
    QString message;

    static Outcome success(QString text = QString()) { return {true, std::move(text)}; }
    static Outcome failure(QString text) { return {false, std::move(text)}; }
};
