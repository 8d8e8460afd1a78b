/*
 * Splits a receipt's total into the net, VAT and exempt amounts sent to ARCA, with a VAT line for
 * each taxed bucket that is not empty. The given total leads: bucket sums are rounded to cents,
 * compared with it, and corrected where a rule below applies. Receipt types that do not itemise
 * VAT leave before the buckets are looked at.
 */
#include "CaeAmounts.h"

#include "data/Money.h"

#include <cmath>

namespace {

double round2(double value)
{
    return roundHalfAwayFromZero(value, 2);
}

double round4(double value)
{
    return roundHalfAwayFromZero(value, 4);
}

struct WorkingBucket
{
    double rate;
    double base;
    double vat;
};

} // namespace

bool itemisesVat(int receiptType)
{
    switch (receiptType) {
    case 1: case 2: case 3: case 6: case 7: case 8: case 51: case 52: case 53:
        return true;
    default:
        return false;
    }
}

int alicuotaIdForRate(double rate)
{
    // The ranges absorb a rate that is slightly off, so 10.5 and 10.49 both give 4, whereas 5 and
    // 2.5 must match exactly.
    if (rate >= 26.5)
        return 6;
    if (rate >= 20.5)
        return 5;
    if (rate >= 10)
        return 4;
    if (rate == 5)
        return 8;
    if (rate == 2.5)
        return 9;
    return 3;
}

CaeAmounts computeCaeAmounts(int receiptType, double total, const QList<VatBucket> &buckets)
{
    CaeAmounts amounts;
    amounts.total = round2(total);
    const double t = amounts.total;
    if (!itemisesVat(receiptType)) {
        amounts.net = t;
        return amounts;
    }
    // Without buckets the whole total counts as taxed at 21%: 121.00 gives net 100.00 and VAT
    // 21.00.
    if (buckets.isEmpty()) {
        amounts.net = round2(t / 1.21);
        amounts.vat = round2(t - amounts.net);
        amounts.vatLines.append({5, amounts.net, amounts.vat});
        return amounts;
    }

    QList<WorkingBucket> working;
    double exemptBases = 0;
    for (const VatBucket &bucket : buckets) {
        if (bucket.rate <= 0) {
            exemptBases += bucket.base;
            continue;
        }
        // Four decimals are kept until the sum: two bases of 10.004 make 20.01, where cents on
        // each would make 20.00.
        const double base = round4(bucket.base);
        const double vat = round4(bucket.vat);
        if (base <= 0 && vat <= 0)
            continue;
        working.append({bucket.rate, base, vat});
    }
    amounts.exempt = round2(exemptBases);
    if (working.isEmpty()) {
        amounts.exempt = t;
        return amounts;
    }

    double bases = 0;
    double vats = 0;
    for (const WorkingBucket &bucket : working) {
        bases += bucket.base;
        vats += bucket.vat;
    }
    amounts.net = round2(bases);
    amounts.vat = round2(vats);
    // A total of 121.01 against 100.00 + 21.00 leaves 0.01; base and net both become 100.01, so
    // line and header still agree.
    const double residue = round2(t - (amounts.net + amounts.vat + amounts.exempt));
    if (residue != 0 && std::fabs(residue) <= 0.05) {
        working.first().base = round2(working.first().base + residue);
        amounts.net = round2(amounts.net + residue);
    } else if (std::fabs(residue) > 0.05 && working.size() == 1) {
        WorkingBucket &only = working.first();
        const double gross = round2(t - amounts.exempt);
        only.base = round2(gross / (only.rate / 100 + 1));
        // VAT is what remains of the gross, so the pair adds up to it: 242.00 at 21% gives 200.00
        // and 42.00.
        only.vat = round2(gross - only.base);
        amounts.net = only.base;
        amounts.vat = only.vat;
    }
    for (const WorkingBucket &bucket : working)
        amounts.vatLines.append({alicuotaIdForRate(bucket.rate), bucket.base, bucket.vat});
    return amounts;
}
