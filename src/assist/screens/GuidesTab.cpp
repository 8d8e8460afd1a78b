/*
 * Builds the scrolling tab from which the user turns guide mode on or off, brings back the tours
 * already seen, and starts the tour of a chosen module. The switch and the buttons act at once
 * through the guide service, which stores the state, so nothing here waits to be saved. One card
 * is made for each entry of the module table, and a click hands the service that entry, the user's
 * permissions and the function that selects a shell page.
 */
#include "GuidesTab.h"

#include "GuideModules.h"
#include "GuideService.h"
#include "MiniDiagnosticCard.h"
#include "ScrollingTab.h"

#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/ToggleSwitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wrapping lets the long explanations follow the tab's width instead of forcing it wider.
QLabel *wrapped(const QString &text, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (bold)
        label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    return label;
}

// A row of a title, its explanation and the control at its end.
QWidget *settingRow(const QString &title, const QString &subtitle, QWidget *control, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *texts = new QVBoxLayout;
    texts->addWidget(wrapped(title, row, true));
    texts->addWidget(wrapped(subtitle, row));
    auto *layout = new QHBoxLayout(row);
    // The texts take all the spare width, which keeps the control at the row's end.
    layout->addLayout(texts, 1);
    // The control arrives without a parent and is owned by the row from here on.
    control->setParent(row);
    layout->addWidget(control);
    return row;
}

} // namespace

GuidesTab::GuidesTab(std::function<void(int)> selectModule, PermissionSource permissions, DiagnosticSource diagnostic,
                     QWidget *parent)
    : QWidget(parent), m_selectModule(std::move(selectModule)), m_permissions(std::move(permissions)),
      m_guideMode(new ToggleSwitch)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);

    auto *intro = new QWidget(content);
    intro->setProperty("guideKey", GuideKeys::helpGuides);
    intro->setProperty("guideText", QStringLiteral("Acá podés activar o desactivar el Modo Guía y repetir el recorrido "
                                                   "interactivo de cualquier módulo cuando quieras."));
    auto *introLayout = new QVBoxLayout(intro);
    introLayout->addWidget(wrapped(QStringLiteral("Guías Interactivas en Pantalla"), intro, true));
    introLayout->addWidget(wrapped(QStringLiteral("Las guías te muestran, paso a paso sobre la pantalla real, cómo usar "
                                                  "cada módulo. Se inician solas la primera vez que entrás, y podés "
                                                  "repetirlas acá cuando quieras."),
                                   intro));
    layout->addWidget(intro);

    m_guideMode->setObjectName(QStringLiteral("guideModeSwitch"));
    // Set before the signal is connected, so showing the stored value does not write it back. It
    // is read once, when the tab is built.
    m_guideMode->setChecked(GuideService::instance().isGuideModeEnabled());
    connect(m_guideMode, &ToggleSwitch::toggled, this,
            [](bool on) { GuideService::instance().setGuideModeEnabled(on); });
    layout->addWidget(settingRow(QStringLiteral("Modo Guía automático"),
                                 QStringLiteral("Al entrar a un módulo que todavía no viste, inicia su tour "
                                                "automáticamente."),
                                 m_guideMode, content));

    auto *repeat = new QPushButton(QStringLiteral("Repetir"));
    repeat->setObjectName(QStringLiteral("repeatGuides"));
    connect(repeat, &QPushButton::clicked, this, [this] {
        // This forgets the seen marks of the open profile; while guide mode is on, each tour can
        // then start again on the next visit to its screen.
        GuideService::instance().resetGuides();
        showSnackBar(this, QStringLiteral("Listo: las guías volverán a mostrarse al entrar a cada módulo."),
                     SnackKind::Success, std::chrono::seconds(4));
    });
    layout->addWidget(settingRow(QStringLiteral("Repetir todas las guías"),
                                 QStringLiteral("Borra el registro de \"ya vistas\" para que vuelvan a aparecer en "
                                                "cada módulo."),
                                 repeat, content));

    layout->addWidget(wrapped(QStringLiteral("Guías por módulo"), content, true));
    layout->addWidget(wrapped(QStringLiteral("Tocá \"Iniciar\" y el sistema te llevará al módulo para mostrarte el "
                                             "recorrido."),
                              content));
    for (int i = 0; i < guideModules().size(); ++i)
        layout->addWidget(moduleCard(i));
    layout->addWidget(new MiniDiagnosticCard(std::move(diagnostic), content));
    fillScrollingTab(this, content);
}

// The card is built without a parent; adding it to the tab's layout gives it one.
QWidget *GuidesTab::moduleCard(int index)
{
    const GuideModule &module = guideModules()[index];
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("guideModuleCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *texts = new QVBoxLayout;
    texts->addWidget(wrapped(module.title, card, true));
    texts->addWidget(wrapped(module.description, card));
    auto *start = new QPushButton(QStringLiteral("Iniciar"), card);
    // The key makes the name unique, as in "startGuide_pos" for the point of sale.
    start->setObjectName(QStringLiteral("startGuide_") + module.key);
    // Permissions are asked for at the click, so a change since the tab was built counts. Without
    // a source the set passed is empty; the help centre's own tour does not look at it and still
    // starts. The tab itself is the context, from which the service finds the window for that tour
    // and the place for its message.
    connect(start, &QPushButton::clicked, this, [this, index] {
        GuideService::instance().openGuideModule(guideModules()[index], this, m_permissions ? m_permissions() : QSet<QString>(),
                                                 m_selectModule);
    });
    auto *layout = new QHBoxLayout(card);
    layout->addWidget(new IconView(module.icon, 28, IconTone::Primary, card));
    layout->addLayout(texts, 1);
    layout->addWidget(start);
    return card;
}
