/*
 * Draws the promotions as cards under a top bar and runs the actions of their buttons and
 * switches. The rebuild step clears m_body, reads the repository's list and puts in cards, an
 * empty state or an error line. setActive and askToDelete turn exceptions into an Outcome for
 * afterWrite, while openEditor leaves the writing to the dialog and invalidates the lists
 * afterwards. Redraws after a list change or a failed write are queued, since a rebuild destroys
 * the cards.
 */
#include "PromotionsScreen.h"

#include "PromotionCard.h"
#include "pos/promotions/ActivePromotions.h"
#include "pos/promotions/PromotionRepository.h"
#include "pos/promotions/PromotionTexts.h"

#include "data/MessageError.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/ScreenGuideButton.h"
#include "ui/ScreenGuides.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNewPromotion = QStringLiteral("Nueva Promoción");
const QString kNewPromotionGuide = QStringLiteral("Creá promociones 3x2, descuentos por volumen, bonificaciones y "
                                                 "combos. Se aplican solas en el POS.");

// Plain text keeps a message with angle brackets from being read as markup; word wrap lets a long
// one break.
QLabel *centredLabel(const QString &text, const QString &role, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("textRole", role);
    return label;
}

} // namespace

PromotionsScreen::PromotionsScreen(PromotionRepository &repository, ProductSource products,
                                   QWidget *parent)
    : QWidget(parent), m_repository(repository), m_products(std::move(products))
{
    setObjectName(QStringLiteral("promotionsScreen"));
    setProperty("page", true);
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new TopBar(QStringLiteral("Promociones y Bonificaciones"), this);
    bar->addActionWidget(new ScreenGuideButton(GuideTours::promotions, bar));
    m_newButton = new QPushButton(themedIcon(IconKind::Add, IconTone::OnPrimary), kNewPromotion,
                                  bar);
    m_newButton->setObjectName(QStringLiteral("newPromotion"));
    m_newButton->setProperty("variant", QStringLiteral("filled"));
    m_newButton->setProperty("guideKey", GuideKeys::promotionsNew);
    m_newButton->setProperty("guideText", kNewPromotionGuide);
    m_newIconButton = new QToolButton(bar);
    m_newIconButton->setObjectName(QStringLiteral("newPromotionIcon"));
    m_newIconButton->setIcon(themedIcon(IconKind::Add, IconTone::BarIcons));
    m_newIconButton->setToolTip(kNewPromotion);
    m_newIconButton->setProperty("guideKey", GuideKeys::promotionsNew);
    m_newIconButton->setProperty("guideText", kNewPromotionGuide);
    bar->addActionWidget(m_newButton);
    bar->addActionWidget(m_newIconButton);
    connect(m_newButton, &QPushButton::clicked, this, [this] { openEditor(std::nullopt); });
    connect(m_newIconButton, &QToolButton::clicked, this, [this] { openEditor(std::nullopt); });
    layout->addWidget(bar);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("promotionList"));
    scroll->setProperty("guideKey", GuideKeys::promotionsList);
    scroll->setProperty("guideText", QStringLiteral("Esta es tu lista de promociones. Tocá una para editarla, o usá "
                                                    "el interruptor para activarla/desactivarla al instante."));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    content->setProperty("page", true);
    // m_body is the layout of content, so m_body->parentWidget() gives the widget that rebuild and
    // showEmptyState use as parent for what they add.
    m_body = new QVBoxLayout(content);
    m_body->setContentsMargins(24, 20, 24, 20);
    m_body->setSpacing(12);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    // Without a list there is nothing to listen to; rebuild takes a null list as an empty one.
    if (PromotionList *list = m_repository.list())
        // Queued: a card's own switch may have started the write that changed the list.
        connect(list, &StateHolderBase::changed, this, &PromotionsScreen::rebuild,
                Qt::QueuedConnection);
    rebuild();
    scheduleScreenGuide(this, QStringLiteral("promociones"), GuideTours::promotions);
}

void PromotionsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateNewButton();
}

// At most one of the two buttons shows: at a width of 600 the icon, at 601 the one with text.
// Without the right to manage both stay hidden. A rebuild checks that right again.
void PromotionsScreen::updateNewButton()
{
    const bool mayManage = m_repository.mayManage();
    m_newButton->setVisible(mayManage && width() > 600);
    m_newIconButton->setVisible(mayManage && width() <= 600);
}

// takeAt hands over the item without deleting it or its widget, so both are freed here; null ends
// the loop. A stretch has no widget, and deleting null does nothing. The widgets die at once, so
// running this directly from a card's signal would destroy the sender.
void PromotionsScreen::clearBody()
{
    while (QLayoutItem *item = m_body->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void PromotionsScreen::rebuild()
{
    updateNewButton();
    clearBody();
    PromotionList *list = m_repository.list();
    QList<Promotion> promotions;
    // Reading the list can throw; the message then stands alone, as the old cards are already
    // gone.
    try {
        promotions = list ? list->value() : QList<Promotion>();
    } catch (const DatabaseError &error) {
        m_body->addWidget(centredLabel(QStringLiteral("Error: ") + error.message(),
                                       QStringLiteral("error"), m_body->parentWidget()));
        m_body->addStretch();
        return;
    }
    const bool mayManage = m_repository.mayManage();
    if (promotions.isEmpty()) {
        showEmptyState(mayManage);
        return;
    }
    const QHash<qint64, QString> names = productNames(m_products);
    for (const Promotion &promotion : promotions) {
        PromotionCard::Actions actions;
        // The switch gets its action whatever the permission; edit and remove depend on it. The
        // lambdas capture the id or a copy of the promotion, because the loop's reference ends
        // before any click.
        actions.setActive = [this, id = promotion.id](bool on) { setActive(id, on); };
        if (mayManage) {
            actions.edit = [this, promotion] { openEditor(promotion); };
            actions.remove = [this, promotion] { askToDelete(promotion); };
        }
        m_body->addWidget(new PromotionCard(promotion, promotionScopeText(promotion, names),
                                            actions, m_body->parentWidget()));
    }
    m_body->addStretch();
}

// One stretch above and one below centre the block vertically. The button appears only with the
// right to manage and opens the editor as the bar's buttons do.
void PromotionsScreen::showEmptyState(bool mayManage)
{
    QWidget *content = m_body->parentWidget();
    m_body->addStretch();
    auto *icon = new IconView(IconKind::PriceTag, 72, IconTone::Muted, content);
    m_body->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel *title = centredLabel(QStringLiteral("No hay promociones creadas"),
                                 QStringLiteral("title"), content);
    title->setObjectName(QStringLiteral("emptyTitle"));
    m_body->addWidget(title);
    m_body->addWidget(
        centredLabel(QStringLiteral("Creá tu primera promo: 3x2, descuentos por volumen, "
                                    "bonificaciones de regalo y combos."),
                     QStringLiteral("muted"), content));
    if (mayManage) {
        auto *first = new QPushButton(QStringLiteral("Crear primera promoción"), content);
        first->setObjectName(QStringLiteral("createFirstPromotion"));
        first->setProperty("variant", QStringLiteral("filled"));
        connect(first, &QPushButton::clicked, this, [this] { openEditor(std::nullopt); });
        m_body->addWidget(first, 0, Qt::AlignHCenter);
    }
    m_body->addStretch();
}

// nullopt opens the editor for a new promotion. The inner block destroys the dialog before the
// lists are invalidated, and the result of exec is not looked at, so a cancelled edit invalidates
// them too.
void PromotionsScreen::openEditor(const std::optional<Promotion> &promotion)
{
    {
        ModalDialog<PromotionEditorDialog> editor(this, m_repository, promotion, m_products);
        editor.exec();
    }
    if (PromotionList *list = m_repository.list())
        list->invalidate();
    ActivePromotions::instance().invalidate();
}

// A refusal returned by the repository and a thrown MessageError become the same kind of Outcome,
// so afterWrite has one path for both. On success the redraw is left to the list's changed signal.
void PromotionsScreen::setActive(qint64 id, bool active)
{
    Outcome outcome;
    try {
        outcome = m_repository.setPromotionActive(id, active);
    } catch (const MessageError &error) {
        outcome =
            Outcome::failure(QStringLiteral("No se pudo cambiar la promoción: ") + error.message());
    }
    afterWrite(outcome);
}

void PromotionsScreen::askToDelete(const Promotion &promotion)
{
    ModalDialog<ConfirmDialog> question(this, QStringLiteral("Eliminar Promoción"),
                                        QStringLiteral("Cancelar"), QStringLiteral("Eliminar"),
                                        IconKind::Close, IconTone::Error);
    question->addText(QStringLiteral("¿Deseás eliminar \"") + promotion.name
                      + QStringLiteral("\"?"));
    question->confirmButton()->setStyleSheet(QStringLiteral("background: #D32F2F; color: white;"));
    // Anything but a confirmation ends here, before the repository is asked to delete.
    if (!question.exec())
        return;
    Outcome outcome;
    try {
        outcome = m_repository.deletePromotion(promotion.id);
    } catch (const MessageError &error) {
        outcome = Outcome::failure(QStringLiteral("No se pudo eliminar la promoción: ")
                                   + error.message());
    }
    afterWrite(outcome);
}

// Acts on failures only. An empty message skips the snack bar but still rebuilds: a card switched
// from on to off whose write was refused goes back to on, because its switch is built anew from
// the list.
void PromotionsScreen::afterWrite(const Outcome &outcome)
{
    if (!outcome.succeeded) {
        if (!outcome.message.isEmpty())
            showSnackBar(this, outcome.message, SnackKind::Error);
        // The switch shows the stored value again, once its own signal is over.
        QMetaObject::invokeMethod(this, &PromotionsScreen::rebuild, Qt::QueuedConnection);
    }
}
