/*
 * Creates, edits and deletes taxonomy items, with and without dialogs. The first three public
 * functions do the work on the catalog and let errors through; the last three wrap them with a
 * dialog or question and turn a MessageError into a snack bar. After a successful write the
 * affected lists are invalidated, so that views following them read again. A new item is also sent
 * to the web store channel if one is installed, without waiting for the answer.
 */
#include "TaxonomyActions.h"

#include "TaxonomyDialogs.h"
#include "catalog/CatalogState.h"
#include "catalog/TaxonomyMatching.h"
#include "catalog/editor/WebStoreChannel.h"

#include "data/MessageError.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"

#include <QDebug>
#include <QPointer>

namespace {

// Turns blank input into "no value": "  " gives nullopt and " x " gives "x".
std::optional<QString> optionalText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// Only attributes have values; for other types the text is ignored. "S, M,,L " gives S, M and L,
// as empty parts are skipped. Blank text gives nullopt, while a lone "," gives a list with no
// entries.
std::optional<QStringList> formValues(const QString &type, const QString &text)
{
    if (type != QLatin1String("attribute") || text.trimmed().isEmpty())
        return std::nullopt;
    QStringList values;
    for (const QString &part : text.split(u',')) {
        if (!part.trimmed().isEmpty())
            values.append(part.trimmed());
    }
    return values;
}

// Started and left running: a failure is only logged, the local item stays.
QCoro::Task<> pushQuietly(WebStoreChannel *channel, TaxonomyItem item)
{
    // The coroutine takes the item by value: its frame outlives the caller's local, which is gone
    // once the caller returns. The channel is only a pointer and has to live until the push ends.
    try {
        co_await channel->pushTaxonomyItem(item.type, item.name, item.description, item.values);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Error sincronizando taxonomía a WooCommerce: ")
                                  + QString::fromUtf8(e.what());
    }
}

// Edits and deletions pass true to have the live products read again as well; a creation passes
// false.
void refreshLists(CatalogState &catalog, bool products)
{
    catalog.invalidateTaxonomyLists();
    if (products)
        catalog.liveProducts().invalidate();
}

} // namespace

// Returns false, with nothing written, when a similar name exists and the user doesn't want a
// second one. A MessageError passes through to the caller.
bool saveNewTaxonomyItem(CatalogState &catalog, const QString &type, const TaxonomyForm &form,
                         const CreateAnywayAsker &createAnyway)
{
    const QString name = form.name.trimmed();
    const std::optional<TaxonomyItem> similar = catalog.taxonomy().findSimilarTaxonomyItem(type, name);
    // A name that differs only in case counts as the same: "bebidas" against "Bebidas" asks
    // nothing and goes on to getOrCreateTaxonomyItem(). Without an asker, a similar but different
    // name is refused.
    if (similar && similar->name.compare(name, Qt::CaseInsensitive) != 0
        && !(createAnyway && createAnyway(similar->name)))
        return false;
    const std::optional<QString> description = optionalText(form.description);
    const std::optional<QStringList> values = formValues(type, form.values);
    catalog.taxonomy().getOrCreateTaxonomyItem(type, name, description, values);
    // Reached only after the local write succeeded, so an item refused locally is never pushed.
    if (WebStoreChannel *channel = WebStoreChannel::installed()) {
        TaxonomyItem pushed;
        pushed.type = type;
        pushed.name = name;
        pushed.description = description;
        pushed.values = values;
        pushQuietly(channel, pushed);
    }
    refreshLists(catalog, false);
    return true;
}

// The item is found by id, so its name is free to change. Its type comes from the stored item, as
// the form can't change it, and decides whether the values are used.
void saveTaxonomyEdit(CatalogState &catalog, const TaxonomyItem &item, const TaxonomyForm &form)
{
    catalog.taxonomy().renameTaxonomyItem(item.id, form.name.trimmed(), optionalText(form.description),
                                          formValues(item.type, form.values));
    refreshLists(catalog, true);
}

void removeTaxonomyItem(CatalogState &catalog, const TaxonomyItem &item)
{
    catalog.taxonomy().deleteTaxonomyItem(item.id);
    // Skipped if the deletion throws, as nothing has changed then.
    refreshLists(catalog, true);
}

void createTaxonomyItem(QWidget *context, CatalogState &catalog, const QString &type)
{
    // The dialog runs its own event loop, in which the context widget may be destroyed; the guard
    // is checked before a snack bar is put on it.
    QPointer<QWidget> guard(context);
    const QString label = taxonomyKindLabel(type);
    std::optional<QString> failure;
    // The callback captures local variables and even the dialog being constructed by reference.
    // That works because it is called only while exec() runs, when all of them exist. The nullopt
    // stands for the count of linked products, which a new item doesn't have.
    ModalDialog<TaxonomyItemDialog> dialog(context, type, TaxonomyForm{}, std::nullopt, [&](const TaxonomyForm &form) {
        try {
            return saveNewTaxonomyItem(catalog, type, form, [&](const QString &existing) {
                return askCreateSimilarAnyway(dialog.get(), label, form.name.trimmed(), existing);
            });
        } catch (const MessageError &e) {
            // The exception is stopped here because it must not travel through Qt's event loop;
            // its text is kept for after the dialog.
            failure = e.message();
            return false;
        }
    });
    const bool saved = dialog.exec();
    if (!guard)
        return;
    if (failure)
        showSnackBar(guard, QStringLiteral("No se pudo crear: ") + *failure, SnackKind::Error);
    else if (saved)
        showSnackBar(guard, QStringLiteral("¡") + label + QStringLiteral(" creada exitosamente!"), SnackKind::Success);
}

// Failures before the dialog, such as in the count, and failures while saving both end up in one
// variable, so a single place at the end reports them.
void editTaxonomyItem(QWidget *context, CatalogState &catalog, const TaxonomyItem &item)
{
    QPointer<QWidget> guard(context);
    std::optional<QString> failure;
    try {
        const int linked = catalog.taxonomy().countProductsWithTaxonomy(item.type, item.name);
        // The values are joined with commas, the form in which formValues() splits them again: S
        // and M become "S, M" and come back as S and M.
        const TaxonomyForm form{item.name, item.description.value_or(QString()),
                                item.values.value_or(QStringList()).join(QStringLiteral(", "))};
        ModalDialog<TaxonomyItemDialog> dialog(context, item.type, form, linked, [&](const TaxonomyForm &edited) {
            try {
                saveTaxonomyEdit(catalog, item, edited);
                return true;
            } catch (const MessageError &e) {
                failure = e.message();
                return false;
            }
        });
        const bool saved = dialog.exec();
        if (guard && saved)
            showSnackBar(guard, QStringLiteral("¡") + taxonomyKindLabel(item.type) + QStringLiteral(" actualizada con éxito!"),
                         SnackKind::Success);
    } catch (const MessageError &e) {
        failure = e.message();
    }
    if (guard && failure)
        showSnackBar(guard, QStringLiteral("No se pudo guardar los cambios: ") + *failure, SnackKind::Error);
}

// The number of linked products is read first, so that the question can state it.
void confirmDeleteTaxonomyItem(QWidget *context, CatalogState &catalog, const TaxonomyItem &item)
{
    QPointer<QWidget> guard(context);
    try {
        const int linked = catalog.taxonomy().countProductsWithTaxonomy(item.type, item.name);
        // Nothing is deleted if the user declines or if the context widget disappeared while the
        // question was open.
        if (!askDeleteTaxonomyItem(context, item, linked) || !guard)
            return;
        removeTaxonomyItem(catalog, item);
        showSnackBar(guard, taxonomyKindLabel(item.type) + QStringLiteral(" ") + quotedName(item.name)
                                + QStringLiteral(" eliminada."),
                     SnackKind::Error);
    } catch (const MessageError &e) {
        if (guard)
            showSnackBar(guard, QStringLiteral("No se pudo eliminar: ") + e.message(), SnackKind::Error);
    }
}
