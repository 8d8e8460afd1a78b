/*
 * Builds the settings tab where the theme is chosen. One fixed list of choices yields the cards,
 * and the form's appTheme decides which card is marked. A click writes the theme's name both to
 * the form and to ThemeNameState, and the form's changed signal then brings the marks up to date.
 * The form is captured by reference, so it must outlive the tab's widgets.
 */
#include "AppearanceSettingsTab.h"

#include "SettingsOptionCard.h"
#include "SettingsPageKit.h"

#include "ui/FlowLayout.h"
#include "ui/ThemeNameState.h"
#include "ui/ThemeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Pairs what a card shows with the stored theme names that mark it as selected.
struct ThemeChoice
{
    SettingsOptionCard::Look look;
    // Should include the title in look, because a click stores that title and the card is then
    // looked up here.
    QStringList selectedFor;
};

const QList<ThemeChoice> &themeChoices()
{
    // Built once, and its order is the order of the cards. The last choice answers to two names: a
    // form holding "Azul & Oro" marks that card, and clicking it stores "Dorado & Azul".
    static const QList<ThemeChoice> choices = {
        {{IconKind::Sun, QStringLiteral("Claro"), QStringLiteral("Celeste Clásico y Limpio"), QColor(0x0288D1),
          QColor(0xF8FAFC), QColor(0x00ACC1)},
         {QStringLiteral("Claro")}},
        {{IconKind::Moon, QStringLiteral("Oscuro"), QStringLiteral("Gris Grafito & Acentos Ámbar"), QColor(0xFFC107),
          QColor(0x1E1E1E), QColor(0xFFD740)},
         {QStringLiteral("Oscuro")}},
        {{IconKind::Water, QStringLiteral("Océano"), QStringLiteral("Azul Marino Profundo"), QColor(0x0284C7),
          QColor(0x0F172A), QColor(0x38BDF8)},
         {QStringLiteral("Océano")}},
        {{IconKind::Forest, QStringLiteral("Bosque"), QStringLiteral("Verde Esmeralda Natural"), QColor(0x16A34A),
          QColor(0x052E16), QColor(0x4ADE80)},
         {QStringLiteral("Bosque")}},
        {{IconKind::Star, QStringLiteral("Dorado & Azul"), QStringLiteral("Azul Marino Real & Amarillo Oro"),
          QColor(0x1E40AF), QColor(0xFEF3C7), QColor(0xF59E0B)},
         {QStringLiteral("Dorado & Azul"), QStringLiteral("Azul & Oro")}},
    };
    return choices;
}

QWidget *tipCard(QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("themeTipCard"));
    // The object name in the selector matters: QLabel is a QFrame too, so a bare QFrame rule would
    // also style the text inside.
    card->setStyleSheet(QStringLiteral("QFrame#themeTipCard { background: %1; border-radius: 12px; }")
                            .arg(cssColor(withOpacity(QColor(0x2196F3), 0.10))));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(12);
    auto *icon = new IconView(IconKind::Info, 22, IconTone::Text, card);
    icon->setColor(QColor(0x2196F3));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *text = new QLabel(QStringLiteral("Consejo: Para ambientes de poca luz o turnos nocturnos, los temas Oscuro y "
                                           "Océano reducen la fatiga visual."),
                            card);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size: 13px;"));
    row->addWidget(text, 1);
    return card;
}

} // namespace

QWidget *buildAppearanceSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen)
{
    const SettingsPage page = makeSettingsPage(QStringLiteral("settingsPage_apariencia"));
    QWidget *content = page.page->widget();
    QVBoxLayout *column = page.column;
    // The registry may hold no builder for this part; the tab then starts directly with the theme
    // title, without the divider.
    if (const SettingsPageBuilder guide = SettingsTabRegistry::instance().part(SettingsTabKey::guideModePart)) {
        column->addWidget(guide(form, wide, screen));
        column->addWidget(settingsDivider(content));
        column->addSpacing(16);
    }
    column->addWidget(settingsTitle(QStringLiteral("Tema Visual del Sistema"), content));
    column->addSpacing(8);
    column->addWidget(settingsMutedText(
        QStringLiteral("Seleccioná el esquema de colores y ambiente visual para tu "
                       "comercio. Los cambios se aplican en tiempo real."),
        content));
    column->addSpacing(24);

    auto *cardsBox = new QWidget(content);
    cardsBox->setObjectName(QStringLiteral("themeCards"));
    auto *flow = new FlowLayout(cardsBox, 16 - 8); // each card keeps 8 of room for its shadow
    QList<std::pair<SettingsOptionCard *, QStringList>> cards;
    for (const ThemeChoice &choice : themeChoices()) {
        const QString name = choice.look.title;
        // The mark is worked out here for the form's present value; the connection below handles
        // later changes.
        auto *card = buildSettingsOptionCard(choice.look, choice.selectedFor.contains(form.values().appTheme),
                                             [&form, name] {
                                                 form.update([&](SettingsFormValues &v) { v.appTheme = name; });
                                                 // The form keeps the name for saving, while this
                                                 // call makes the running application change its
                                                 // theme at once.
                                                 ThemeNameState::instance().set(name);
                                             },
                                             cardsBox);
        card->setObjectName(QStringLiteral("themeCard_") + name);
        flow->addWidget(card);
        cards.append({card, choice.selectedFor});
    }
    // With cardsBox as context, the connection ends when the box is destroyed, so the captured
    // card pointers are not used after that.
    QObject::connect(&form, &SettingsForm::changed, cardsBox, [cards, &form] {
        // Every card is set again, which also clears the mark of the card chosen before.
        for (const auto &[card, names] : cards)
            card->setSelected(names.contains(form.values().appTheme));
    });
    column->addWidget(cardsBox);
    column->addSpacing(32);
    column->addWidget(settingsDivider(content));
    column->addSpacing(16);
    column->addWidget(tipCard(content));
    return page.page;
}
