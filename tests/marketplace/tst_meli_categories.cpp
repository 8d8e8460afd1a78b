// Browsing the category tree against the fake bridge: levels and path, failure texts, and
// that only the last request's answer is shown.

#include "support/FakeMeliBridge.h"

#include "marketplace/MeliCategoryBrowser.h"

#include <QJsonArray>
#include <QTest>

namespace {

// Ids are built from names, "Hogar" becoming "MLA-Hogar". init() relies on this when it registers
// children under their parent's id.
QJsonArray categories(const QStringList &names)
{
    QJsonArray list;
    for (const QString &name : names)
        list.append(QJsonObject{{"id", "MLA-" + name}, {"name", name}});
    return list;
}

} // namespace

class MeliCategoriesTest : public QObject
{
    Q_OBJECT

private:
    FakeMeliBridge m_bridge;
    // Made anew for each test, so level, path and error start out empty while the fake stays.
    std::unique_ptr<MeliCategoryBrowser> m_browser;

    QStringList levelNames() const
    {
        QStringList names;
        for (const MeliCategory &category : m_browser->level())
            names << category.name;
        return names;
    }

private Q_SLOTS:
    void init()
    {
        m_bridge.http().clearRequests();
        // The empty id is the root. The tree is Hogar and Deportes, then Cocina and Baño below
        // Hogar, and nothing below Cocina.
        m_bridge.setCategories("", categories({"Hogar", "Deportes"}));
        m_bridge.setCategories("MLA-Hogar", categories({"Cocina", "Baño"}));
        m_bridge.setCategories("MLA-Cocina", {});
        m_browser = std::make_unique<MeliCategoryBrowser>(
            CloudApiClient{m_bridge.installation().cloudApiBaseUrl, m_bridge.accountKey(), "PC-1",
                           std::chrono::milliseconds(5000)});
    }

    void browsesLevelByLevel()
    {
        m_browser->loadRoot();
        QTRY_VERIFY(!m_browser->isLoading());
        QCOMPARE(levelNames(), (QStringList{"Hogar", "Deportes"}));
        m_browser->open(m_browser->level().first());
        QTRY_COMPARE(levelNames(), (QStringList{"Cocina", "Baño"}));
        m_browser->open(m_browser->level().first());
        // Waits on the path because Cocina has no children to wait for. The path then holds Hogar
        // and Cocina, and the level is empty without being an error.
        QTRY_COMPARE(m_browser->path().size(), 2);
        QVERIFY(levelNames().isEmpty());
        m_browser->goUp();
        QTRY_COMPARE(levelNames(), (QStringList{"Cocina", "Baño"}));
        QCOMPARE(m_browser->path(), (QList<MeliCategory>{{"MLA-Hogar", "Hogar"}}));
        m_browser->goUp();
        QTRY_VERIFY(m_browser->path().isEmpty() && levelNames().size() == 2);
        // A category without an id starts no request; with one, isLoading() would be true right
        // after the call.
        m_browser->open({QString(), "Sin id"});
        QVERIFY(!m_browser->isLoading());
    }

    void failuresKeepTheLevel()
    {
        m_browser->loadRoot();
        QTRY_VERIFY(!m_browser->isLoading());
        // Takes the place of the next answer, the one for Hogar's children. It carries no error
        // text, so the browser shows its own.
        m_bridge.http().enqueue(ScriptedAnswer::withStatus(200, "{\"success\":false}"));
        m_browser->open(m_browser->level().first());
        QTRY_VERIFY(!m_browser->isLoading());
        QCOMPARE(m_browser->error(), QStringLiteral("No se pudieron cargar las subcategorías"));
        // A failed step changes neither level nor path, so the user can go on from where they
        // were.
        QCOMPARE(levelNames(), (QStringList{"Hogar", "Deportes"}));
        QVERIFY(m_browser->path().isEmpty());
    }

    void aLateOlderAnswerIsDropped()
    {
        // Holds back the older answer by 300 ms, so that the newer request for the root is
        // answered first.
        m_bridge.setCategoryDelay("MLA-Hogar", 300);
        m_browser->open({"MLA-Hogar", "Hogar"});
        m_browser->loadRoot();
        QTRY_VERIFY(!m_browser->isLoading());
        QCOMPARE(levelNames(), (QStringList{"Hogar", "Deportes"}));
        // Long enough for the held answer to arrive. The count of two shows that both requests
        // reached the bridge, so the unchanged level means the late answer was dropped and not
        // that it was never asked for.
        QTest::qWait(400);
        QCOMPARE(m_bridge.requestsTo("/meli/categories").size(), 2);
        QCOMPARE(levelNames(), (QStringList{"Hogar", "Deportes"}));
        QVERIFY(m_browser->path().isEmpty());
        m_bridge.setCategoryDelay("MLA-Hogar", 0);
    }
};

QTEST_MAIN(MeliCategoriesTest)
#include "tst_meli_categories.moc"
