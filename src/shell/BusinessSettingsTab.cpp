/*
 * Builds the settings tab with the identity, logo and address of the business. Text fields are
 * bound to members of the form's values, and the logo block redraws itself from the form's
 * logoPath. Its buttons do not touch the preview: they act on the screen or the form, and the
 * preview follows the form's changed signal. The form is held by reference and must outlive the
 * page.
 */
#include "BusinessSettingsTab.h"

#include "SettingsPageKit.h"
#include "SettingsScreen.h"

#include "ui/ThemeStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

LogoPreview::LogoPreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("logoPreview"));
    setFixedSize(130, 130);
}

void LogoPreview::setPath(const std::optional<QString> &path)
{
    // The form's signal also comes for edits of other fields, so an equal path returns here
    // without decoding the file again. For the same reason, a file replaced under the same path is
    // not read anew.
    if (path == m_path)
        return;
    m_path = path;
    // Drops the former image before the new path is tried, so the state is right on each branch.
    m_image = QImage();
    if (!path) {
        m_shows = Shows::Placeholder;
    } else {
        QImageReader reader(*path);
        // Turns the picture as its orientation metadata says, as photos from phones often need.
        reader.setAutoTransform(true);
        // Decodes at about the size needed instead of keeping the full picture in memory. At ratio
        // 1, a 400 × 200 file is read as 260 × 130, which covers the 130 × 130 widget.
        reader.setScaledSize(reader.size().scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding));
        m_image = reader.read();
        // A null image means that the file is missing or could not be decoded.
        m_shows = m_image.isNull() ? Shows::BrokenImage : Shows::Image;
    }
    update();
}

void LogoPreview::paintEvent(QPaintEvent *)
{
    const Theme &theme = appliedTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath rounded;
    rounded.addRoundedRect(box, 8, 8);
    p.fillPath(rounded, withOpacity(theme.mutedText, 0.08));
    if (m_shows == Shows::Image) {
        p.save();
        p.setClipPath(rounded);
        // The image covers the box and the clip trims what sticks out: 260 × 130 is drawn as 258 ×
        // 129 in the 129 × 129 box, centred, losing 64.5 on the left and on the right.
        const QSizeF drawn = QSizeF(m_image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), m_image);
        p.restore();
    } else {
        const bool broken = m_shows == Shows::BrokenImage;
        const double side = broken ? 40 : 50;
        const QColor colour = broken ? theme.mutedText : QColor(0x60, 0x7D, 0x8B);
        paintIcon(p, QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                  broken ? IconKind::BrokenImage : IconKind::Image, colour);
    }
    p.setPen(QPen(withOpacity(theme.mutedText, 0.4), 1));
    // Without this, drawPath would fill the shape if a brush were left set by the icon painting.
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded);
}

namespace {

QWidget *logoBlock(SettingsForm &form, QPointer<SettingsScreen> screen, QWidget *parent)
{
    auto *block = new QWidget(parent);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *preview = new LogoPreview(block);
    column->addWidget(preview, 0, Qt::AlignHCenter);
    auto *upload = new QPushButton(themedIcon(IconKind::Upload, IconTone::Primary), QStringLiteral("Subir Logo"), block);
    upload->setObjectName(QStringLiteral("uploadLogoButton"));
    column->addWidget(upload, 0, Qt::AlignHCenter);
    auto *remove = new QPushButton(QStringLiteral("Quitar Logo"), block);
    remove->setObjectName(QStringLiteral("removeLogoButton"));
    remove->setProperty("variant", QStringLiteral("text"));
    remove->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-size: 12px; }").arg(cssColor(appliedTheme().error)));
    column->addWidget(remove, 0, Qt::AlignHCenter);
    column->addStretch();

    // Takes both the preview and the remove button from the form, so that the button shows only
    // while there is a path. The lambda is copied into the connection; the widgets it points to
    // are children of block, which is also the connection's context.
    const auto show = [preview, remove, &form] {
        preview->setPath(form.values().logoPath);
        remove->setVisible(form.values().logoPath.has_value());
    };
    // Called once by hand to show the values the form already holds.
    show();
    QObject::connect(&form, &SettingsForm::changed, block, show);
    QObject::connect(upload, &QPushButton::clicked, block, [screen] {
        // The QPointer turns null when the screen is destroyed, and the click then does nothing.
        if (screen)
            screen->pickLogoFile();
    });
    QObject::connect(remove, &QPushButton::clicked, block, [&form] {
        // An absent path, not an empty one, stands for no logo: setPath would try to read an empty
        // path and show the broken-image symbol.
        form.update([](SettingsFormValues &v) { v.logoPath.reset(); });
    });
    return block;
}

// The pointer to member picks which text of SettingsFormValues the field edits, so one function
// serves all the fields here.
QWidget *field(SettingsForm &form, QWidget *parent, const QString &label, const QString &name,
               QString SettingsFormValues::*member)
{
    const LabelledField made = makeLabelledField(label, name, parent);
    bindText(made.edit, form, member);
    return made.box;
}

} // namespace

QWidget *buildBusinessSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen)
{
    const SettingsPage page = makeSettingsPage(QStringLiteral("settingsPage_negocio"));
    QWidget *content = page.page->widget();
    QVBoxLayout *column = page.column;
    column->addWidget(settingsTitle(QStringLiteral("Identidad Comercial"), content));
    column->addSpacing(16);

    // Created without a parent; it gets an owner when added to the row or the column below, so
    // both branches must add it.
    auto *identity = new QVBoxLayout;
    identity->setSpacing(12);
    identity->addWidget(field(form, content, QStringLiteral("Nombre de Fantasía*"), QStringLiteral("businessNameField"),
                              &SettingsFormValues::businessName));
    identity->addWidget(field(form, content, QStringLiteral("Razón Social"), QStringLiteral("legalNameField"),
                              &SettingsFormValues::legalName));
    identity->addLayout(settingsPair(wide,
                             field(form, content, QStringLiteral("Teléfono"), QStringLiteral("phoneField"),
                                   &SettingsFormValues::phone),
                             field(form, content, QStringLiteral("Email"), QStringLiteral("emailField"),
                                   &SettingsFormValues::email)));
    QWidget *logo = logoBlock(form, screen, content);
    // A wide page puts the logo at the left and gives the remaining width to the fields; a narrow
    // one centres the logo above them.
    if (wide) {
        auto *row = new QHBoxLayout;
        row->setSpacing(24);
        row->addWidget(logo, 0, Qt::AlignTop);
        row->addLayout(identity, 1);
        column->addLayout(row);
    } else {
        column->addWidget(logo, 0, Qt::AlignHCenter);
        column->addSpacing(16);
        column->addLayout(identity);
    }
    column->addSpacing(20);
    column->addWidget(settingsDivider(content));
    column->addSpacing(16);
    column->addWidget(settingsTitle(QStringLiteral("Ubicación y Contacto"), content));
    column->addSpacing(16);
    column->addLayout(settingsPair(wide,
                           field(form, content, QStringLiteral("Dirección (Calle y Nº)"), QStringLiteral("addressField"),
                                 &SettingsFormValues::address),
                           field(form, content, QStringLiteral("Localidad"), QStringLiteral("cityField"),
                                 &SettingsFormValues::city),
                           2, 1));
    return page.page;
}
