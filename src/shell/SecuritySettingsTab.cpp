#include "SecuritySettingsTab.h"

#include "SettingsPageKit.h"
#include "SettingsScreen.h"

#include "ui/ToggleSwitch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QWidget *buildSecuritySettingsTab(SettingsForm &form, bool, QPointer<SettingsScreen> screen)
{
    const SettingsPage page = makeSettingsPage(QStringLiteral("settingsPage_seguridad"));
    QWidget *content = page.page->widget();
    QVBoxLayout *column = page.column;
    column->addWidget(settingsTitle(QStringLiteral("Acceso y Sesión"), content));
    column->addSpacing(8);
    column->addWidget(settingsMutedText(QStringLiteral("Controles de seguridad para evitar accesos no autorizados en "
                                                       "esta terminal."),
                                        content));
    column->addSpacing(20);

    auto *card = new QFrame(content);
    card->setProperty("card", true);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(16);
    row->addWidget(new IconView(IconKind::Pin, 26, IconTone::Primary, card), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    ToggleSwitch *toggle = addSwitchRow(texts, QStringLiteral("Pedir PIN al iniciar la aplicación"),
                                        QStringLiteral("Al abrir el sistema aparece la pantalla de acceso en lugar de "
                                                       "restaurar la sesión anterior. Recomendado en terminales "
                                                       "compartidas."),
                                        QStringLiteral("requireLoginSwitch"), card);
    row->addLayout(texts, 1);
    column->addWidget(card);

    toggle->setChecked(form.values().requireLoginOnStart);
    QObject::connect(&form, &SettingsForm::changed, toggle,
                     [toggle, &form] { toggle->setChecked(form.values().requireLoginOnStart); });
    QObject::connect(toggle, &ToggleSwitch::clicked, toggle, [screen](bool on) {
        if (screen)
            screen->setRequireLoginOnStart(on);
    });
    return page.page;
}
