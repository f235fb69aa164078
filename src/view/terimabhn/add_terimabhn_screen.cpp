#include "view/terimabhn/add_terimabhn_screen.h"
#include "controller/terimabhn_controller.h"
#include "core/registry.h"
#include "view/mutasibhn/add_mutasibhn_screen.h"

QList<LineColumn> AddTerimabhnCard::columns()
{
    using look::column;
    return {
        look::lineNumber(),
        column(QStringLiteral("Kode Bahan"), 3, QStringLiteral("KD_BHN"), Show::Text, false),
        column(QStringLiteral("Nama Bahan"), 3, QStringLiteral("NA_BHN"), Show::Text, true,
               QStringLiteral("-")),
        column(QStringLiteral("Satuan"), 3, QStringLiteral("SATUAN"), Show::Text, true,
               QStringLiteral("satuan")),
        column(QStringLiteral("Keterangan"), 3, QStringLiteral("KET"), Show::Text, true,
               QStringLiteral("keterangan")),
        column(QStringLiteral("Qty"), 2, QStringLiteral("QTY"), Show::Quantity, true, QStringLiteral("Qty"))};
}

AddTerimabhnScreen::AddTerimabhnScreen(bool isEdit, Row data)
    : DocumentFormScreen(
          ctrl<TerimabhnController>(),
          stockForm(ctrl<TerimabhnController>(), ctrl<TerimabhnController>()->keteranganController,
                    {.addTitle = QStringLiteral("Tambah Penerimaan Bahan"),
                     .editTitle = QStringLiteral("Edit Penerimaan Bahan"),
                     .successMessage = QStringLiteral("Berhasil menyimpan Penerimaan Bahan...!!"),
                     .columns = AddTerimabhnCard::columns()}),
          isEdit, std::move(data))
{
}
