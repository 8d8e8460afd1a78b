#pragma once

#include "ProfileDatabaseFixture.h"

#include <QObject>

#include <memory>

// A test class whose every test function runs on a fresh profile database. A test class
// with an init or cleanup of its own calls these first (init) or last (cleanup).
class ProfileDatabaseTest : public QObject
{
    Q_OBJECT

protected:
    ProfileDatabaseFixture &fixture() { return *m_fixture; }
    Database &db() { return m_fixture->db(); }

    template<typename R>
    R store(R record)
    {
        return m_fixture->store(std::move(record));
    }

protected Q_SLOTS:
    void init() { m_fixture = std::make_unique<ProfileDatabaseFixture>(); }
    void cleanup() { m_fixture.reset(); }

private:
    std::unique_ptr<ProfileDatabaseFixture> m_fixture;
};
