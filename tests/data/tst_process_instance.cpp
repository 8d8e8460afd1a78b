// The holder behind the seams' instance()/setInstance() pairs: the installed object wins, nullptr
// goes back to the process's default, which is made once, and only when a call needs it.
#include "data/ProcessInstance.h"

#include <QTest>

#include <stdexcept>

namespace {

// The id tells which object came back: 1 for the installed one, 7 or 3 for a default.
struct Named
{
    int id = 0;
};

} // namespace

class TestProcessInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installedObjectWinsOverTheDefault()
    {
        ProcessInstance<Named> holder;
        // Counts the factory calls, since laziness can't be seen from the returned object.
        int made = 0;
        const auto makeDefault = [&made] {
            ++made;
            return Named{7};
        };
        Named fake{1};
        holder.setInstance(&fake);
        // Compares addresses, not ids: the holder must hand out the installed object itself, not a
        // copy.
        QCOMPARE(&holder.installedOr(makeDefault), &fake);
        QCOMPARE(made, 0);

        holder.setInstance(nullptr);
        Named &processDefault = holder.installedOr(makeDefault);
        QCOMPARE(processDefault.id, 7);
        // The same address and a count of one show that the default is kept after its first use.
        QCOMPARE(&holder.installedOr(makeDefault), &processDefault);
        QCOMPARE(made, 1);
    }

    void aSeamWithoutDefaultGivesNull()
    {
        ProcessInstance<Named> holder;
        QCOMPARE(holder.installed(), nullptr);
        Named fake;
        holder.setInstance(&fake);
        QCOMPARE(holder.installed(), &fake);
    }

    void aFailingFactoryIsTriedAgain()
    {
        // A const type, so the holder must also work where callers may not modify the object.
        ProcessInstance<const Named> holder;
        bool ready = false;
        const auto makeDefault = [&ready] {
            if (!ready)
                throw std::runtime_error("not ready");
            return Named{3};
        };
        // A throw must not count as having made the default, or the next call would find nothing
        // usable.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, holder.installedOr(makeDefault));
        ready = true;
        QCOMPARE(holder.installedOr(makeDefault).id, 3);
    }
};

QTEST_GUILESS_MAIN(TestProcessInstance)
#include "tst_process_instance.moc"
