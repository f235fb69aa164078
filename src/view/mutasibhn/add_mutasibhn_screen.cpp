#include "view/mutasibhn/add_mutasibhn_screen.h"
#include "controller/mutasibhn_controller.h"
#include "core/registry.h"

FormLook stockForm(DocumentController *c, TextField *notes, StockFormTexts texts)
{
    FormLook k;
    k.addTitle = texts.addTitle;
    k.editTitle = texts.editTitle;
    k.successMessage = texts.successMessage;
    k.fields = {look::number(c, 0), look::date(c, 0),
                look::text(QStringLiteral("Keterangan"), notes, FormField::ReadOnly::Never, 1)};
    k.columns = texts.columns;
    k.totals = {{QStringLiteral("Total Qty : "), QStringLiteral("sumQty"), Show::Quantity}};
    k.hasSearch = true;
    k.search.codeKey = texts.codeKey;
    k.search.nameKey = texts.nameKey;
    k.search.shown = {texts.codeKey, texts.nameKey, QStringLiteral("SATUAN")};
    k.search.stretch = {3, 4, 4};
    return k;
}

QList<LineColumn> AddMutasibhnCard::columns(const QString &codeKey, const QString &nameKey)
{
    using look::column;
    return {
        look::lineNumber(),
        column(QStringLiteral("Kode Bahan"), 3, codeKey, Show::Text, false),
        column(QStringLiteral("Nama Bahan"), 3, nameKey, Show::Text, true, QStringLiteral("-")),
        column(QStringLiteral("Satuan"), 3, QStringLiteral("SATUAN"), Show::Text, true,
               QStringLiteral("satuan")),
        column(QStringLiteral("Qty"), 2, QStringLiteral("QTY"), Show::Quantity, true, QStringLiteral("Qty")),
        column(QStringLiteral("Stokr"), 2, QStringLiteral("STOCKR"), Show::Quantity, true,
               QStringLiteral("-")),
        column(QStringLiteral("Fisik"), 2, QStringLiteral("FISIK"), Show::Quantity, true,
               QStringLiteral("-"))};
}

AddMutasibhnScreen::AddMutasibhnScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<MutasibhnController>(),
                         stockForm(ctrl<MutasibhnController>(), ctrl<MutasibhnController>()->notesController,
                                   {.addTitle = QStringLiteral("Tambah Koreksi Stok Bahan"),
                                    .editTitle = QStringLiteral("Edit Koreksi Stok Bahan"),
                                    .successMessage = QStringLiteral("Berhasil menyimpan Mutasi Bahan ...!!"),
                                    .columns = AddMutasibhnCard::columns()}),
                         isEdit, std::move(data))
{
}
