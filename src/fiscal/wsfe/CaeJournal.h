#pragma once

#include "fiscal/ArcaRecords.h"
#include "CaeRequestMessage.h"

#include "data/storage/DateTime.h"

#include <QString>

#include <optional>

class JsonReader;
class JsonWriter;

// One FECAESolicitar as this computer sends it: enough to find its receipt at ARCA later.
struct SentCaeRequest
{
    bool production = false;
    QString cuit; // digits only
    CaeRequestFields fields;
    // The first time this number was sent, on ARCA's clock: only a receipt ARCA processed
    // since then can be this request's.
    DateTime sentOnArcaClock;

    // Environment, CUIT, receipt type and point of sale: requests of one key share a numbering.
    bool sameNumbering(const SentCaeRequest &other) const;
};

void writeSentCaeRequest(JsonWriter &writer, const SentCaeRequest &request);
// Nothing when the text is not such a request.
std::optional<SentCaeRequest> readSentCaeRequest(JsonReader &reader);

// Where the caller of a CAE request keeps each request before it goes out and ARCA's answer
// once read, so that a receipt ARCA authorised outlives a crash of the program.
class CaeJournal
{
public:
    virtual ~CaeJournal() = default;
    // Before each FECAESolicitar, a re-send with another number or point of sale included.
    // A text tells why the request could not be kept: nothing is sent then, and the text is
    // the request's error.
    virtual std::optional<QString> keepRequest(const SentCaeRequest &request) = 0;
    // ARCA authorised the request: true once its CAE is kept with it. Until then the request
    // counts as unanswered, so that a run after a crash still asks ARCA for its receipt.
    virtual bool keepAuthorisation(const SentCaeRequest &request, const CaeResult &result) = 0;
};

// What became of a request this computer sent without reading ARCA's answer, as a run after a
// crash learns it.
struct UnansweredResolution
{
    enum class Outcome {
        Authorised, // the receipt is the request's: result as requestCae would have answered
        NotAuthorised, // ARCA holds no receipt of it: refused, never arrived, or the number is another's
        Unknown        // ARCA could not tell now; reason says why
    };
    Outcome outcome = Outcome::Unknown;
    CaeResult result;
    QString reason;
};
// The refusal of a receipt whose request could not be kept on this computer's disk.
QString localBackupRefusal(const QString &reason);
