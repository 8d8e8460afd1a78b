#pragma once

#include <QString>

// What a failed invoice, credit note or annulment shows and copies: the message, and for an
// ARCA failure the two texts of the ARCA client as they were when the failure was shown.
struct FiscalErrorReport
{
    bool arcaFailure = false;
    QString message;
    QString lastReport;  // the short report of the last CAE request
    QString attemptText; // the full diagnostic of the last exchange

    // The report read now from the ARCA client; without an ARCA failure both texts stay empty.
    static FiscalErrorReport read(bool arcaFailure, const QString &message);

    // The technical panel's text: the short report, else the full exchange; empty: no panel.
    QString panelText() const;
    // What "Copiar diagnóstico" copies: the full exchange (else the short report), a blank
    // line, and the message under "--- MENSAJE MOSTRADO ---".
    QString diagnosticText() const;
};

// An error's text for the user, without a leading "Exception: ".
QString shownErrorMessage(const QString &error);

// Whether the failure of an electronic receipt came from ARCA: its message names ARCA, or
// the last CAE request left a report.
bool isArcaFailure(bool electronic, const QString &message, const QString &lastReport);
