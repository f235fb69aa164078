#include "view/kasbank/kasbank_form.h"
#include "config/animated_dialog.h"
#include "controller/kasbank_controller.h"
#include "view/kasbank/pilih_account.h"

QList<LineColumn> AddKasbankCard::columns()
{
    using look::column;
    return {look::lineNumber(), column(QStringLiteral("Acc#"), 3, QStringLiteral("ACNO"), Show::Text, false),
            column(QStringLiteral("-"), 3, QStringLiteral("NACNO"), Show::Text, true, QStringLiteral("-")),
            column(QStringLiteral("Uraian"), 2, QStringLiteral("URAIAN"), Show::Text, true,
                   QStringLiteral("Uraian")),
            column(QStringLiteral("Jumlah"), 2, QStringLiteral("JUMLAH"), Show::Money, true,
                   QStringLiteral("Rp 0"))};
}

namespace {
FormLook kasbankForm(KasbankController *c)
{
    using RO = FormField::ReadOnly;
    const QString &title = c->book().title;
    FormLook k;
    k.addTitle = QStringLiteral("Tambah ") + title;
    k.editTitle = QStringLiteral("Edit ") + title;
    k.successMessage = QStringLiteral("Berhasil menyimpan ") + title + QStringLiteral(" ...!!");

    // the bank books label their account fields "Cash#" too
    FormField account = look::text(QStringLiteral("Cash#"), c->bacnoController, RO::WhenEditing, 1);
    account.icon = QStringLiteral("ic_search");
    account.onTap = [c](DocumentFormScreen *form) {
        const QString acno = c->bacnoController->text();
        showAnimatedDialog(form, new PilihAccount(acno.isEmpty() ? std::nullopt : std::optional(acno), c));
    };
    FormField name = look::text(QStringLiteral("Cash-Nm"), c->bnamaController, RO::Always, 1);
    name.icon = QStringLiteral("ic_user_warna");
    k.fields = {look::number(c, 0), look::date(c, 0), account, name,
                look::text(QStringLiteral("Keterangan"), c->ketController, RO::Never, 2)};
    k.columns = AddKasbankCard::columns();
    k.totals = {{QStringLiteral("Total : "), QStringLiteral("sumTotal"), Show::Money}};
    k.hasSearch = true;
    k.search.codeKey = QStringLiteral("ACNO");
    k.search.nameKey = QStringLiteral("NAMA");
    k.search.shown = {k.search.codeKey, k.search.nameKey};
    k.search.stretch = {3, 5};
    return k;
}
} // namespace

KasbankFormScreen::KasbankFormScreen(KasbankController *controller, bool isEdit, Row row)
    : DocumentFormScreen(controller, kasbankForm(controller), isEdit, std::move(row))
{
}
