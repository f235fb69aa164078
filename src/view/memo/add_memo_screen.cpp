#include "view/memo/add_memo_screen.h"
#include "controller/memo_controller.h"
#include "core/registry.h"

QList<LineColumn> AddMemoCard::columns()
{
    using look::column;
    return {
        look::lineNumber(),
        column(QStringLiteral("Acno"), 3, QStringLiteral("ACNO"), Show::Text, false),
        column(QStringLiteral("Nacno"), 3, QStringLiteral("NACNO"), Show::Text, true, QStringLiteral("-")),
        column(QStringLiteral("Uraian"), 3, QStringLiteral("URAIAN"), Show::Text, true,
               QStringLiteral("uraian")),
        column(QStringLiteral("Debet"), 2, QStringLiteral("DEBET"), Show::Money, true,
               QStringLiteral("Rp 0")),
        column(QStringLiteral("Kredit"), 2, QStringLiteral("KREDIT"), Show::Money, true,
               QStringLiteral("Rp 0"))};
}

namespace {
FormLook memoForm(MemoController *c)
{
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Memorial");
    k.editTitle = QStringLiteral("Edit Memorial");
    k.successMessage = QStringLiteral("Berhasil menyimpan Memorial ...!!");
    k.fields = {look::number(c, 0), look::date(c, 0),
                look::text(QStringLiteral("Keterangan"), c->ketController, FormField::ReadOnly::Never, 1)};
    k.columns = AddMemoCard::columns();
    k.totals = {{QStringLiteral("Debet : "), QStringLiteral("sumDebet"), Show::Money},
                {QStringLiteral("Kredit : "), QStringLiteral("sumKredit"), Show::Money}};
    k.hasSearch = true;
    k.search.codeKey = QStringLiteral("ACNO");
    k.search.nameKey = QStringLiteral("NAMA");
    k.search.shown = {QStringLiteral("ACNO"), QStringLiteral("NAMA"), QStringLiteral("URAIAN")};
    k.search.stretch = {3, 4, 4};
    return k;
}
} // namespace

AddMemoScreen::AddMemoScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<MemoController>(), memoForm(ctrl<MemoController>()), isEdit, std::move(data))
{
}
