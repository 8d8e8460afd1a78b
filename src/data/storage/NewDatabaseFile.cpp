#include "NewDatabaseFile.h"

#include "Database.h"
#include "PartialFile.h"

void createDatabaseFile(const QString &path, const std::function<void(Database &)> &fill)
{
    PartialFile file(path);
    {
        const std::unique_ptr<Database> db = Database::open(file.path());
        fill(*db);
        // The last connection's close writes the -wal into the file and removes it.
        db->close();
    }
    file.commit();
}
