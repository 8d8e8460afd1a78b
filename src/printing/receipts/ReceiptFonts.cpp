/*
 * Registers the receipt fonts with Qt on first use and keeps the resulting theme for later calls.
 * When none is held, theme() runs load(), which tries the folders in order and ends in
 * fallbackTheme(). The application object must exist first, as QFontDatabase and the default
 * folders depend on it.
 */
#include "ReceiptFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include <optional>

namespace {

std::optional<QStringList> &configuredFolders()
{
    static std::optional<QStringList> folders;
    return folders;
}

std::optional<FontTheme> &loadedTheme()
{
    static std::optional<FontTheme> theme;
    return theme;
}

// The family of a font file added to the application, or nothing when it cannot be loaded.
std::optional<QString> addFont(const QString &path)
{
    if (!QFile::exists(path))
        return std::nullopt;
    const int id = QFontDatabase::addApplicationFont(path);
    // Qt reports a font it cannot load with an id of -1, which has no families to ask for.
    const QStringList families
        = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return std::nullopt;
    return families.first();
}

} // namespace

const FontTheme &ReceiptFonts::theme()
{
    if (!loadedTheme())
        loadedTheme() = load(configuredFolders().value_or(defaultFolders()));
    return *loadedTheme();
}

void ReceiptFonts::setFolders(const QStringList &folders)
{
    configuredFolders() = folders;
    // This destroys the theme that earlier calls of theme() returned by reference, so such a
    // reference must not be used afterwards.
    loadedTheme().reset();
}

QStringList ReceiptFonts::defaultFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"),
            QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"),
            QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted")};
}

FontTheme ReceiptFonts::fallbackTheme()
{
    // The static initialiser runs once, so the files are registered a single time however often
    // load() falls back. The family name is returned even if none of them loads, and Qt then picks
    // a substitute.
    static const FontTheme theme = [] {
        const QString folder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
        for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf"})
            addFont(folder + QLatin1String(file));
        const QString family = QStringLiteral("DejaVu Sans");
        return FontTheme{family, family, family};
    }();
    return theme;
}

FontTheme ReceiptFonts::load(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (!dir.exists(QStringLiteral("Roboto-Regular.ttf")))
            continue;
        const auto regular = addFont(dir.filePath(QStringLiteral("Roboto-Regular.ttf")));
        const auto bold = addFont(dir.filePath(QStringLiteral("Roboto-Bold.ttf")));
        const auto italic = addFont(dir.filePath(QStringLiteral("Roboto-Italic.ttf")));
        // One unusable file rejects the whole folder and the search goes on with the next, so a
        // theme never mixes files from two folders.
        if (regular && bold && italic)
            return FontTheme{*regular, *bold, *italic};
    }
    return fallbackTheme();
}
