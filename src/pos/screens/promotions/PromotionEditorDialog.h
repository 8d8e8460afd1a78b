#pragma once

#include "ProductPickerDialog.h"

#include "data/Promotion.h"

#include <QDate>
#include <QDialog>

class PromotionRepository;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// Creates a promotion or changes the given one: name, type and the numbers the type uses, the
// gift or the combo products, the days of validity, the price list and the switch. "Guardar"
// stores it through the repository; a problem in the numbers or a refused write shows in red
// and keeps the dialog open.
class PromotionEditorDialog final : public QDialog
{
    Q_OBJECT

public:
    PromotionEditorDialog(QWidget *parent, PromotionRepository &repository,
                          std::optional<Promotion> promotion, ProductSource products);

    // What a pick in the product picker does.
    void chooseGift(const Product &product);
    void addComboProduct(const Product &product);
    void setStartsAt(QDate day);
    void setEndsAt(QDate day);
    void save();

private:
    QWidget *addField(const QString &name, QLineEdit *&field, const QString &text,
                      QLabel **caption = nullptr);
    QWidget *buildGiftRow();
    QWidget *buildComboRow();
    QWidget *buildDateRow();
    void showTypeFields();
    void showGift();
    void showComboChips();
    void showDates();
    std::optional<QList<Product>> readProducts();
    Promotion collect() const;
    // Whether saving goes on: a rule that newly covers every product asks first.
    bool confirmsCoveringEveryProduct(const Promotion &promotion);

    PromotionRepository &m_repository;
    std::optional<Promotion> m_given;
    ProductSource m_products;

    QLineEdit *m_name;
    QComboBox *m_type;
    QLineEdit *m_trigger = nullptr;
    QLineEdit *m_pay = nullptr;
    QLineEdit *m_percent = nullptr;
    QLineEdit *m_minQty = nullptr;
    QLineEdit *m_price = nullptr;
    QLineEdit *m_giftQty = nullptr;
    QLabel *m_triggerCaption = nullptr;
    QLabel *m_percentCaption = nullptr;
    QWidget *m_triggerRow, *m_payRow, *m_percentRow, *m_minQtyRow, *m_priceRow, *m_giftRow,
        *m_giftQtyRow, *m_comboRow;
    QPushButton *m_giftBox = nullptr;
    QHBoxLayout *m_chips = nullptr;
    QPushButton *m_startsButton = nullptr;
    QPushButton *m_endsButton = nullptr;
    QComboBox *m_priceList;
    QCheckBox *m_active;
    QLabel *m_error;

    std::optional<Product> m_gift;
    QList<qint64> m_comboIds;
    QStringList m_comboNames;
    std::optional<DateTime> m_startsAt;
    std::optional<DateTime> m_endsAt;
};
