/*
 * Runs the dialog that publishes a product: pick it, choose a category, set condition and
 * shipping, send. The body holds either the picker or the form, and swapping them discards the old
 * widgets while the choices kept in members survive. The category browser signals its changes and
 * the category area is then redrawn from its state; the buttons follow from whether a category is
 * chosen and whether a request is running. A reply is stored before the dialog is accepted,
 * because the coroutine that opened it reads the result as soon as it finishes.
 */
#include "MeliPublishDialog.h"

#include "marketplace/MeliActions.h"
#include "marketplace/MeliCategoryBrowser.h"
#include "MeliProductPicker.h"

#include "catalog/CatalogState.h"
#include "data/Money.h"
#include "data/ProductStock.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/ThemeStyle.h"
#include "ui/ToggleSwitch.h"
#include "ui/WindowMetrics.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <algorithm>

namespace {

// Product names, category names and error texts come from outside, so they are shown literally
// instead of being read as markup.
QLabel *plainLabel(const QString &text, QWidget *parent, const QString &role = QString())
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!role.isEmpty())
        label->setProperty("textRole", role);
    return label;
}

// A rounded, tinted box with the colour's text.
void tint(QWidget *widget, const QColor &color, double fill)
{
    // The alpha goes into a copy, so the box is translucent while the text keeps the full colour:
    // a fill of 0.12 gives a faint background of the same hue.
    QColor background = color;
    background.setAlphaF(fill);
    widget->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 8px 10px;")
                              .arg(background.name(QColor::HexArgb), color.name()));
}

// The dialog's state and widgets; it lives as long as the dialog.
class PublishDialog final : public QDialog
{
public:
    PublishDialog(QWidget *parent, MeliActions &actions, std::optional<Product> product,
                  QSet<QString> publishedSyncIds);

    // Empty unless a reply came in; the opener reads it once the dialog has finished.
    const std::optional<QJsonObject> &result() const { return m_result; }

private:
    void showProduct();
    QWidget *buildForm(const Product &product);
    void refreshCategories();
    void refreshPublishing();
    void setPublishError(const QString &text);
    // The dialog as tall as its content, within 85 % of the window.
    void fitToContent();
    QCoro::Task<> publishToMeli();

    // Held by reference, so the caller must keep the actions alive until the dialog is done.
    MeliActions &m_actions;
    // Kept for the dialog's whole life, since going back from the form builds a new picker that
    // needs it again.
    QSet<QString> m_published;
    // Decides what the body shows: empty means the picker, set means the form.
    std::optional<Product> m_product;
    MeliCategoryBrowser m_browser;
    // Independent of the level being browsed, so it survives moving through categories and a
    // change of product.
    std::optional<MeliCategory> m_chosen;
    // The value sent, not the label shown. Kept outside the form so that a rebuilt form can check
    // the same chip again.
    QString m_condition = QStringLiteral("new");
    // True from the click until the request has ended; it blocks a second request and locks the
    // controls that would change its product or category.
    bool m_publishing = false;
    std::optional<QJsonObject> m_result;

    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_body = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_error = nullptr;
    // This and the pointers below belong to the form and are null while the picker is shown; the
    // refresh methods use that as their test.
    QWidget *m_categories = nullptr;
    QVBoxLayout *m_categoryBox = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_publish = nullptr;
    ProgressSpinner *m_publishSpinner = nullptr;
    QLabel *m_hint = nullptr;
    ToggleSwitch *m_freeShipping = nullptr;
};

PublishDialog::PublishDialog(QWidget *parent, MeliActions &actions, std::optional<Product> product,
                             QSet<QString> publishedSyncIds)
    : QDialog(parent), m_actions(actions), m_published(std::move(publishedSyncIds)),
      m_product(std::move(product)), m_browser(actions.client())
{
    setObjectName(QStringLiteral("meliPublishDialog"));
    setWindowTitle(QStringLiteral("Publicar en Mercado Libre"));
    const QSize window = windowSizeOf(parent);
    // Follows the window between two limits: a width of 1000 gives 620, 500 stays 500 and 200
    // gives 320.
    setFixedWidth(std::clamp(window.width(), 320, 620));
    setMaximumHeight(int(window.height() * 0.85));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(IconKind::Upload, 24, IconTone::Primary, this));
    auto *title = new QLabel(QStringLiteral("Publicar en Mercado Libre"), this);
    title->setProperty("textRole", QStringLiteral("title"));
    header->addWidget(title, 1);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("meliPublishClose"));
    close->setIcon(themedIcon(IconKind::Close));
    close->setToolTip(QStringLiteral("Cerrar"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    header->addWidget(close);
    layout->addLayout(header);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget(m_scroll);
    m_body = new QVBoxLayout(inner);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_scroll->setWidget(inner);
    layout->addWidget(m_scroll, 1);

    // The error label sits outside the scroll area, so a failure is visible wherever the form is
    // scrolled to.
    m_error = plainLabel(QString(), this);
    m_error->setObjectName(QStringLiteral("meliPublishError"));
    tint(m_error, appliedTheme().error, 0.12);
    m_error->hide();
    layout->addWidget(m_error);

    // Connected before loadRoot(), so no change of the browser is missed. The root level loads
    // even while the picker is shown and may be ready when the form appears.
    connect(&m_browser, &MeliCategoryBrowser::changed, this, &PublishDialog::refreshCategories);
    showProduct();
    m_browser.loadRoot();
}

// The picker while no product is chosen, else the form.
void PublishDialog::showProduct()
{
    // Deletion is deferred because this method is called from signals of the old content itself,
    // the picker's choice or the form's change button, and their sender must outlive its handler.
    if (m_content)
        m_content->deleteLater();
    // The old form's widgets are about to go, so no pointer to them may stay: without a new form a
    // category change or a refresh would otherwise reach them.
    m_categories = nullptr;
    m_categoryBox = nullptr;
    m_change = nullptr;
    m_publish = nullptr;
    m_publishSpinner = nullptr;
    m_hint = nullptr;
    m_freeShipping = nullptr;
    if (m_product) {
        // The form must exist first, as the two refreshes fill its empty category area and give
        // the publish button its text and state.
        m_content = buildForm(*m_product);
        refreshCategories();
        refreshPublishing();
    } else {
        auto *picker = new MeliProductPicker(CatalogState::instance().liveProducts(), m_published);
        connect(picker, &MeliProductPicker::chosen, this, [this](const Product &product) {
            // The product is copied before showProduct() schedules the picker, which owns the
            // original, for deletion.
            m_product = product;
            showProduct();
        });
        m_content = picker;
    }
    // Adding it to the layout also gives the parentless content its parent, and with it its owner.
    m_body->addWidget(m_content);
    fitToContent();
}

void PublishDialog::fitToContent()
{
    // Put off until control is back in the event loop, so the content just added can be laid out
    // before it is measured. With this as context the call is dropped if the dialog is gone by
    // then. In a window 1000 high the maximum is 850, and the value passed for the scroll area is
    // 730, which leaves 120 for header, error and margins.
    QTimer::singleShot(0, this, [this] {
        fitScrollToContent(m_scroll, 240, maximumHeight() - 120);
    });
}

// Builds the form for one product and sets the member pointers the refresh methods work on. The
// category area, the publish button's text and the enabled states are left for those methods.
QWidget *PublishDialog::buildForm(const Product &product)
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("meliPublishForm"));
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto *productRow = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    QLabel *name = plainLabel(product.name, form);
    name->setObjectName(QStringLiteral("meliProductName"));
    name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Room for two lines and a small margin; a longer name is cut off and does not push the form
    // down.
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 4);
    texts->addWidget(name);
    QLabel *details = plainLabel(
        moneyText(product.price) + QStringLiteral(" · stock ")
            + QString::number(effectiveStock(product), 'f', 0)
            + (product.mainImage.value_or(QString()).isEmpty() ? QStringLiteral(" · sin foto")
                                                               : QStringLiteral(" · con foto")),
        form, QStringLiteral("muted"));
    details->setObjectName(QStringLiteral("meliProductDetails"));
    texts->addWidget(details);
    productRow->addLayout(texts, 1);
    m_change = new QPushButton(QStringLiteral("Cambiar"), form);
    m_change->setObjectName(QStringLiteral("meliChangeProduct"));
    m_change->setProperty("variant", QStringLiteral("text"));
    // Clearing the product is what makes showProduct() bring back the picker. The chosen category
    // and the condition stay for the next product.
    connect(m_change, &QPushButton::clicked, this, [this] {
        m_product.reset();
        showProduct();
    });
    productRow->addWidget(m_change, 0, Qt::AlignTop);
    layout->addLayout(productRow);

    auto *heading = new QLabel(QStringLiteral("Categoría en Mercado Libre"), form);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(heading);
    m_categories = new QWidget(form);
    m_categoryBox = new QVBoxLayout(m_categories);
    m_categoryBox->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_categories);

    auto *condition = new QLabel(QStringLiteral("Condición"), form);
    condition->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(condition);
    auto *chips = new QHBoxLayout;
    // A button group is exclusive by default, so checking one chip unchecks the one before.
    auto *group = new QButtonGroup(form);
    const QList<std::pair<QString, QString>> conditions = {
        {QStringLiteral("Nuevo"), QStringLiteral("new")},
        {QStringLiteral("Usado"), QStringLiteral("used")},
        {QStringLiteral("Sin especificar"), QStringLiteral("not_specified")}};
    for (const auto &[text, value] : conditions) {
        auto *chip = new QPushButton(text, form);
        chip->setObjectName(QStringLiteral("meliCondition_") + value);
        chip->setCheckable(true);
        // Set before the signal is connected, so restoring the kept condition does not run the
        // handler.
        chip->setChecked(value == m_condition);
        chip->setProperty("variant", QStringLiteral("chip"));
        group->addButton(chip);
        // A switch toggles two chips, the old one off and the new one on; the test lets just the
        // new one write the value.
        connect(chip, &QPushButton::toggled, this, [this, value](bool on) {
            if (on)
                m_condition = value;
        });
        chips->addWidget(chip);
    }
    chips->addStretch();
    layout->addLayout(chips);

    auto *shipping = new QHBoxLayout;
    // The choice lives in the switch alone and is read at publishing, so a form built anew starts
    // with a new switch.
    m_freeShipping = new ToggleSwitch(form);
    m_freeShipping->setObjectName(QStringLiteral("meliFreeShipping"));
    shipping->addWidget(m_freeShipping);
    shipping->addWidget(new QLabel(QStringLiteral("Envío gratis (lo paga el vendedor)"), form), 1);
    layout->addLayout(shipping);

    auto *publishRow = new QHBoxLayout;
    m_publish = new QPushButton(form);
    m_publish->setObjectName(QStringLiteral("meliPublish"));
    m_publish->setProperty("variant", QStringLiteral("filled"));
    m_publish->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_publish, &QPushButton::clicked, this, [this] { publishToMeli(); });
    m_publishSpinner = new ProgressSpinner(form, 20);
    publishRow->addWidget(m_publishSpinner);
    publishRow->addWidget(m_publish, 1);
    layout->addLayout(publishRow);
    m_hint = plainLabel(QStringLiteral("Elegí una categoría para habilitar la publicación."), form,
                        QStringLiteral("warning"));
    m_hint->setObjectName(QStringLiteral("meliChooseHint"));
    layout->addWidget(m_hint);
    layout->addStretch();
    return form;
}

// The path, the chosen category and the level shown, from the browser's state.
void PublishDialog::refreshCategories()
{
    // The browser may report a change while the picker is shown, when there is no area to fill.
    if (!m_categoryBox)
        return;
    // Taking an item out of a layout leaves its widget alive under its parent, so both have to be
    // deleted.
    while (QLayoutItem *item = m_categoryBox->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget *box = m_categories;
    const QList<MeliCategory> &path = m_browser.path();
    if (!path.isEmpty()) {
        QStringList names;
        for (const MeliCategory &category : path)
            names.append(category.name);
        QLabel *route = plainLabel(QStringLiteral("Ruta: ") + names.join(QStringLiteral(" › ")), box,
                                   QStringLiteral("muted"));
        route->setObjectName(QStringLiteral("meliCategoryPath"));
        m_categoryBox->addWidget(route);
    }
    // Shown whatever level is open, so the user still sees the choice after browsing elsewhere.
    if (m_chosen) {
        QLabel *chip = plainLabel(QStringLiteral("Elegida: ") + m_chosen->name, box);
        chip->setObjectName(QStringLiteral("meliChosenCategory"));
        tint(chip, appliedTheme().success, 0.15);
        chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        m_categoryBox->addWidget(chip);
    }
    // Shared by the two branches below that offer a way up; both leave it out at the root, where
    // the path is empty.
    const auto backButton = [this, box] {
        auto *back = new QPushButton(QStringLiteral("◀ Atrás"), box);
        back->setObjectName(QStringLiteral("meliCategoryBack"));
        back->setProperty("variant", QStringLiteral("text"));
        connect(back, &QPushButton::clicked, this, [this] { m_browser.goUp(); });
        return back;
    };
    // The order of the cases matters: a running load hides an earlier error or level, and an error
    // is tested before the empty level, so a failed load is not taken for a category without
    // subcategories.
    if (m_browser.isLoading()) {
        auto *spinner = new ProgressSpinner(box, 28);
        spinner->setObjectName(QStringLiteral("meliCategoriesLoading"));
        m_categoryBox->addWidget(spinner, 0, Qt::AlignHCenter);
    } else if (!m_browser.error().isEmpty()) {
        QLabel *error = plainLabel(m_browser.error(), box,
                                   QStringLiteral("error"));
        error->setObjectName(QStringLiteral("meliCategoriesError"));
        m_categoryBox->addWidget(error);
        auto *retry = new QPushButton(QStringLiteral("Reintentar"), box);
        retry->setObjectName(QStringLiteral("meliCategoriesRetry"));
        connect(retry, &QPushButton::clicked, this, [this] { m_browser.loadRoot(); });
        m_categoryBox->addWidget(retry, 0, Qt::AlignLeft);
    } else if (m_browser.level().isEmpty()) {
        QLabel *none = plainLabel(QStringLiteral("Sin subcategorías: elegí esta categoría."), box,
                                  QStringLiteral("muted"));
        none->setObjectName(QStringLiteral("meliNoSubcategories"));
        m_categoryBox->addWidget(none);
        if (!path.isEmpty())
            m_categoryBox->addWidget(backButton(), 0, Qt::AlignLeft);
    } else {
        auto *scroll = new QScrollArea(box);
        scroll->setObjectName(QStringLiteral("meliCategoryList"));
        scroll->setWidgetResizable(true);
        scroll->setMaximumHeight(220);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *rows = new QWidget(scroll);
        auto *list = new QVBoxLayout(rows);
        list->setContentsMargins(0, 0, 8, 0);
        list->setSpacing(2);
        if (!path.isEmpty())
            list->addWidget(backButton(), 0, Qt::AlignLeft);
        for (const MeliCategory &category : m_browser.level()) {
            auto *row = new QHBoxLayout;
            auto *open = new QPushButton(rows);
            open->setObjectName(QStringLiteral("meliCategoryOpen"));
            open->setProperty("categoryId", category.id);
            open->setProperty("variant", QStringLiteral("text"));
            open->setStyleSheet(QStringLiteral("text-align: left;"));
            open->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            // The name is a label laid out inside a button without text, because a push button
            // does not wrap its own text.
            auto *openLayout = new QHBoxLayout(open);
            openLayout->setContentsMargins(12, 4, 12, 4);
            QLabel *name = plainLabel(category.name, open);
            name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 2);
            // Lets clicks on the label fall through to the button beneath; otherwise the name
            // itself would not react.
            name->setAttribute(Qt::WA_TransparentForMouseEvents);
            openLayout->addWidget(name);
            // A push button takes its size hint from its own text, which is empty here, so the
            // height has to be derived from the label.
            open->setMinimumHeight(name->sizeHint().height() + 12);
            // The category is captured by value, since opening it makes the browser replace the
            // level this loop runs over.
            connect(open, &QPushButton::clicked, this, [this, category] { m_browser.open(category); });
            row->addWidget(open, 1);
            // Compared by id, so the mark comes back when the user returns to a level that was
            // loaded again.
            const bool chosen = m_chosen && m_chosen->id == category.id;
            auto *choose = new QPushButton(chosen ? QStringLiteral("✓ Elegida") : QStringLiteral("Elegir"), rows);
            choose->setObjectName(QStringLiteral("meliCategoryChoose"));
            choose->setProperty("categoryId", category.id);
            choose->setProperty("variant", chosen ? QStringLiteral("tonal") : QString());
            // The area can be redrawn during a request, and the new buttons must then come up
            // locked.
            choose->setEnabled(!m_publishing);
            // The first refresh redraws the marks and the chosen label; the second enables the
            // publish button and hides the hint.
            connect(choose, &QPushButton::clicked, this, [this, category] {
                m_chosen = category;
                refreshCategories();
                refreshPublishing();
            });
            row->addWidget(choose);
            list->addLayout(row);
        }
        list->addStretch();
        scroll->setWidget(rows);
        // A short level takes the height it needs, say 90, while one of 600 gets 220, the same as
        // the maximum, and scrolls.
        scroll->setMinimumHeight(std::min(220, rows->sizeHint().height()));
        m_categoryBox->addWidget(scroll);
    }
    fitToContent();
}

// The buttons that follow the publishing flag and the chosen category.
void PublishDialog::refreshPublishing()
{
    // The form's pointers are set and cleared together, so this one test covers the others used
    // here.
    if (!m_publish)
        return;
    // Changing the product during a request would tear down the form that shows its progress.
    m_change->setEnabled(!m_publishing);
    m_publish->setText(m_publishing ? QStringLiteral("Publicando…") : QStringLiteral("Publicar en MELI"));
    m_publish->setEnabled(m_chosen.has_value() && !m_publishing);
    m_publishSpinner->setVisible(m_publishing);
    m_hint->setVisible(!m_chosen);
    // Updates the buttons in place, so the list keeps its scroll position when publishing starts
    // or ends.
    for (QPushButton *choose : m_categories->findChildren<QPushButton *>(QStringLiteral("meliCategoryChoose")))
        choose->setEnabled(!m_publishing);
}

void PublishDialog::setPublishError(const QString &text)
{
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

// Sends the product with the choices made and accepts the dialog on a reply. On an error the
// dialog stays open with the message and unlocked controls, so the user can try again with the
// same choices.
QCoro::Task<> PublishDialog::publishToMeli()
{
    // Repeats what the button's state already implies, so a call from elsewhere can neither read
    // an empty optional nor start a second request.
    if (!m_product || !m_chosen || m_publishing)
        co_return;
    // The user can close the dialog while the request runs, and its opener then deletes it; after
    // the await this pointer tells whether members may still be used.
    const QPointer<PublishDialog> self(this);
    m_publishing = true;
    // Clears the message of an earlier attempt before the new one starts.
    setPublishError(QString());
    refreshPublishing();
    QString failure;
    try {
        QJsonObject reply = co_await m_actions.publishProduct(*m_product, m_chosen->id, m_condition,
                                                              m_freeShipping->isChecked());
        if (!self)
            co_return;
        // Stored before accept(), which emits finished and so lets the waiting opener read the
        // result.
        m_result = std::move(reply);
        accept();
    } catch (const std::exception &error) {
        // Just the local text is set here; the dialog may be gone, and that is checked before the
        // members are touched.
        failure = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return;
    // Reached after success as well, where the error text is empty and the already accepted dialog
    // is just put back in its idle state.
    m_publishing = false;
    setPublishError(failure);
    refreshPublishing();
}

} // namespace

// Opens the dialog and waits for its end without blocking. Gives the bridge's reply, or nothing if
// the dialog was closed without one or destroyed. The actions must stay alive until the returned
// task has ended, while the product and the ids are moved into the dialog.
QCoro::Task<std::optional<QJsonObject>> openMeliPublishDialog(QWidget *parent, MeliActions &actions,
                                                              std::optional<Product> product,
                                                              QSet<QString> publishedSyncIds)
{
    // Guarded, because the dialog is a child of the parent and is destroyed with it, possibly
    // during the wait.
    QPointer<PublishDialog> dialog =
        new PublishDialog(parent, actions, std::move(product), std::move(publishedSyncIds));
    // open() shows the dialog modal to its window and returns at once, so no nested event loop
    // runs; finished comes later, when the await below is already listening.
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    // Copied out before the dialog is released. The deletion is deferred, as the dialog may still
    // be inside the accept() that woke this coroutine.
    const std::optional<QJsonObject> result = dialog->result();
    dialog->deleteLater();
    co_return result;
}
